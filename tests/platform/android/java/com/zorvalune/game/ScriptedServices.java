package com.zorvalune.game;

import android.app.Activity;
import java.util.ArrayList;
import java.util.List;

/**
 * The Java side of the desktop's JNI test: the game's real AdMediation and
 * Analytics over a scripted ad network and a recording analytics sink. The
 * network answers each request from a thread of its own, as a vendor's SDK
 * does; its first load of every unit fails, so the game's retry is played too.
 */
public final class ScriptedServices {
    private static final List<String> lines = new ArrayList<>();

    private ScriptedServices() {}

    /** Installs the services; {@code watched}: whether shown advertisements are watched to the end. */
    public static void install(boolean withNetwork, boolean watched) {
        synchronized (lines) {
            lines.clear();
        }
        AdNetwork network = withNetwork ? new Network(watched) : null;
        AdMediation.install(new AdMediation(new Activity(), network, new NativeAdEvents(), Runnable::run));
        Analytics.install(new Analytics(new Activity(), new Sink()));
    }

    /** What the network and the sink were asked, one line each, in order. */
    public static String record() {
        synchronized (lines) {
            return String.join("\n", lines);
        }
    }

    static void note(String line) {
        synchronized (lines) {
            lines.add(line);
        }
    }

    private static void later(Runnable answer) {
        Thread t = new Thread(answer, "scripted ad network");
        t.start();
    }

    static final class Network implements AdNetwork {
        private final boolean watched;
        private final List<String> failedOnce = new ArrayList<>();
        private Listener listener;

        Network(boolean watched) {
            this.watched = watched;
        }

        @Override
        public void start(Activity activity, String sdkKey, Listener l) {
            listener = l;
            note("start key=" + !sdkKey.isEmpty());
            later(l::initialized);
        }

        @Override
        public synchronized void load(int format, String unit) {
            note("load " + format + " " + unit);
            boolean fail = !failedOnce.contains(unit);
            if (fail) failedOnce.add(unit);
            Info info = new Info("Scripted", "", 0.02);
            later(() -> {
                if (fail) listener.loadFailed(format, unit, AdMediation.NO_FILL, "scripted no fill");
                else listener.loaded(format, unit, info);
            });
        }

        @Override
        public void show(int format, String unit) {
            note("show " + format + " " + unit);
            Info info = new Info("Scripted", "", 0.02);
            later(() -> {
                listener.displayed(format, unit, info);
                listener.revenuePaid(format, unit, info);
                if (watched && format == REWARDED) {
                    listener.rewarded(unit, "reward", 1, info);
                    listener.rewarded(unit, "reward", 1, info);
                }
                listener.hidden(format, unit, info);
            });
        }

        @Override
        public void createBanner(String unit, boolean top) {
            note("banner " + unit);
        }

        @Override
        public void setBannerColor(String unit, int argb) {}

        @Override
        public void showBanner(String unit) {}

        @Override
        public void hideBanner(String unit) {}
    }

    static final class Sink implements AnalyticsSink {
        @Override
        public void start(Activity activity) {
            note("analytics start");
        }

        @Override
        public void adEvent(String action, String type, String adSdk, String placement) {
            note("event " + action + " " + type + " " + adSdk);
        }

        @Override
        public void adRevenue(String unit, String network, String placement, double revenue) {
            note("revenue " + unit + " " + network + " " + revenue);
        }

        @Override
        public String remoteValue(String key) {
            return "known".equals(key) ? "42" : null;
        }
    }
}
