package com.zorvalune.game;

import android.app.Activity;
import java.util.HashMap;
import java.util.Map;
import java.util.concurrent.Executor;

/**
 * The advertisements the game asks for, on a phone. The native side
 * (platform/android/AndroidAdMediationSdk.cpp) calls the static methods below
 * from the game's thread through JNI; this class keeps the state of every ad
 * unit (idle, loading, ready, on screen) and hands the requests to the build's
 * {@link AdNetwork} on the UI thread. Its outcomes go to the game through
 * {@link NativeAdEvents}, which queues them onto the game's thread.
 *
 * It holds the game to what a player is owed: a rewarded advertisement pays at
 * most once per showing, and only when the network says it was watched (closed
 * early, it pays nothing); a failed load leaves the unit idle, so the game's own
 * retry (with its growing delays) reaches the network again; a show of a unit
 * that is not ready, or while another advertisement is on screen, fails at once.
 *
 * With no network in the build the game plays as without advertisements: the
 * service starts, every load fails with NO_FILL, and nothing is ever ready.
 */
public final class AdMediation implements AdNetwork.Listener {
    // The game's error codes, in the order of AdMediationSdk::ErrorCode.
    public static final int UNSPECIFIED = 0, NO_FILL = 1, AD_LOAD_FAILED = 2, AD_DISPLAY_FAILED = 3,
            NETWORK_ERROR = 4, NETWORK_TIMEOUT = 5, NO_NETWORK = 6, ALREADY_SHOWING = 7, NOT_READY = 8,
            DONT_KEEP_ACTIVITIES = 9;

    private enum State { IDLE, LOADING, READY, SHOWING }

    private static final AdNetwork.Info NO_INFO = new AdNetwork.Info("", "", 0);
    private static AdMediation current;

    private final Activity activity;
    private final AdNetwork network; // null: no network in this build
    private final AdNetwork.Listener game;
    private final Executor uiThread;
    private final Map<String, State> units = new HashMap<>();
    private boolean startAsked;
    private boolean started;
    private String showing;         // the key of the advertisement on screen, or null
    private String rewardable;      // the key of the last rewarded advertisement shown
    private boolean rewardPaid;     // whether that showing has paid

    /**
     * A mediation over {@code network} (null for none) that tells {@code game}
     * and calls the network through {@code uiThread}.
     */
    public AdMediation(Activity activity, AdNetwork network, AdNetwork.Listener game, Executor uiThread) {
        this.activity = activity;
        this.network = network;
        this.game = game;
        this.uiThread = uiThread;
    }

    /** Makes the activity's mediation, with the network class the build names (empty: none). */
    static void attach(Activity activity, String networkClass) {
        AdNetwork network = Adapters.make(networkClass, AdNetwork.class, "ad network");
        if (network == null) GameLog.info("ads: no ad network in this build; no advertisement will be ready");
        install(new AdMediation(activity, network, new NativeAdEvents(), activity::runOnUiThread));
    }

    /** Makes {@code mediation} the one the game's calls reach. */
    public static synchronized void install(AdMediation mediation) {
        current = mediation;
    }

    private static synchronized AdMediation current() {
        return current;
    }

    // --- the game's calls (static, for JNI) ---------------------------------------

    public static void initialize(String sdkKey) {
        AdMediation m = current();
        if (m != null) m.start(sdkKey);
    }

    public static void load(int format, String unit) {
        AdMediation m = current();
        if (m != null) m.requestLoad(format, unit);
    }

    public static boolean isReady(int format, String unit) {
        AdMediation m = current();
        return m != null && m.ready(format, unit);
    }

    public static void show(int format, String unit) {
        AdMediation m = current();
        if (m != null) m.requestShow(format, unit);
    }

    public static void createBanner(String unit, boolean top) {
        AdMediation m = current();
        if (m != null) m.requestBanner(unit, top);
    }

    public static void setBannerColor(String unit, int argb) {
        AdMediation m = current();
        if (m != null && m.network != null) m.uiThread.execute(() -> m.network.setBannerColor(unit, argb));
    }

    public static void showBanner(String unit) {
        AdMediation m = current();
        if (m != null && m.network != null) m.uiThread.execute(() -> m.network.showBanner(unit));
    }

    public static void hideBanner(String unit) {
        AdMediation m = current();
        if (m != null && m.network != null) m.uiThread.execute(() -> m.network.hideBanner(unit));
    }

    // --- the state of the units ---------------------------------------------------

    private static String key(int format, String unit) {
        return format + ":" + unit;
    }

    private State state(String key) {
        State s = units.get(key);
        return s == null ? State.IDLE : s;
    }

    public void start(String sdkKey) {
        synchronized (this) {
            if (startAsked) return;
            startAsked = true;
        }
        if (network == null) {
            initialized();
        } else {
            uiThread.execute(() -> network.start(activity, sdkKey, this));
        }
    }

    public void requestLoad(int format, String unit) {
        String k = key(format, unit);
        synchronized (this) {
            if (!started || state(k) != State.IDLE) return; // before the start, or loading or loaded already
            units.put(k, State.LOADING);
        }
        if (network == null) {
            loadFailed(format, unit, NO_FILL, "no ad network in this build");
        } else {
            uiThread.execute(() -> network.load(format, unit));
        }
    }

    public synchronized boolean ready(int format, String unit) {
        return state(key(format, unit)) == State.READY;
    }

    public void requestShow(int format, String unit) {
        String k = key(format, unit);
        int refusal = -1;
        synchronized (this) {
            if (showing != null) {
                refusal = ALREADY_SHOWING;
            } else if (state(k) != State.READY) {
                refusal = NOT_READY;
            } else {
                units.put(k, State.SHOWING);
                showing = k;
                if (format == AdNetwork.REWARDED) {
                    rewardable = k;
                    rewardPaid = false;
                }
            }
        }
        if (refusal == ALREADY_SHOWING) {
            game.displayFailed(format, unit, refusal, "another advertisement is on screen", NO_INFO);
        } else if (refusal == NOT_READY) {
            game.displayFailed(format, unit, refusal, "the advertisement is not loaded", NO_INFO);
        } else {
            uiThread.execute(() -> network.show(format, unit));
        }
    }

    public void requestBanner(String unit, boolean top) {
        String k = key(AdNetwork.BANNER, unit);
        synchronized (this) {
            if (!started || state(k) != State.IDLE) return;
            units.put(k, State.LOADING);
        }
        if (network == null) {
            loadFailed(AdNetwork.BANNER, unit, NO_FILL, "no ad network in this build");
        } else {
            uiThread.execute(() -> network.createBanner(unit, top));
        }
    }

    // --- the network's outcomes (any thread) ----------------------------------------

    @Override
    public void initialized() {
        synchronized (this) {
            if (started) return;
            started = true;
        }
        game.initialized();
    }

    @Override
    public void loaded(int format, String unit, AdNetwork.Info info) {
        String k = key(format, unit);
        synchronized (this) {
            State s = state(k);
            // A banner reloads on its own while it shows; any other late load is stale.
            if (s != State.LOADING && !(format == AdNetwork.BANNER && s == State.READY)) return;
            units.put(k, State.READY);
        }
        game.loaded(format, unit, info);
    }

    @Override
    public void loadFailed(int format, String unit, int error, String message) {
        String k = key(format, unit);
        synchronized (this) {
            State s = state(k);
            if (s != State.LOADING && !(format == AdNetwork.BANNER && s == State.READY)) return;
            units.put(k, State.IDLE); // so that the game's next load is heard
        }
        game.loadFailed(format, unit, error, message);
    }

    @Override
    public void displayed(int format, String unit, AdNetwork.Info info) {
        synchronized (this) {
            if (!key(format, unit).equals(showing)) return;
        }
        game.displayed(format, unit, info);
    }

    @Override
    public void displayFailed(int format, String unit, int error, String message, AdNetwork.Info info) {
        synchronized (this) {
            if (!key(format, unit).equals(showing)) return;
            units.put(showing, State.IDLE); // a shown advertisement is used up
            showing = null;
        }
        game.displayFailed(format, unit, error, message, info);
    }

    @Override
    public void clicked(int format, String unit, AdNetwork.Info info) {
        game.clicked(format, unit, info);
    }

    @Override
    public void hidden(int format, String unit, AdNetwork.Info info) {
        synchronized (this) {
            if (!key(format, unit).equals(showing)) return;
            units.put(showing, State.IDLE);
            showing = null;
        }
        game.hidden(format, unit, info);
    }

    @Override
    public void rewarded(String unit, String label, int amount, AdNetwork.Info info) {
        synchronized (this) {
            // Some networks confirm the reward just after the close: it still pays
            // the showing it belongs to, once.
            if (!key(AdNetwork.REWARDED, unit).equals(rewardable) || rewardPaid) return;
            rewardPaid = true;
        }
        game.rewarded(unit, label, amount, info);
    }

    @Override
    public void revenuePaid(int format, String unit, AdNetwork.Info info) {
        game.revenuePaid(format, unit, info);
    }

    @Override
    public void bannerExpanded(String unit, AdNetwork.Info info) {
        game.bannerExpanded(unit, info);
    }

    @Override
    public void bannerCollapsed(String unit, AdNetwork.Info info) {
        game.bannerCollapsed(unit, info);
    }
}
