package com.zorvalune.game;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import android.app.Activity;
import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

/**
 * The advertisements' state on a phone, played through with a scripted ad
 * network: what the game hears is what a player is owed.
 */
public class AdMediationTest {
    private static final String UNIT = "rewarded-unit";
    private static final AdNetwork.Info INFO = new AdNetwork.Info("Scripted", "boost", 0.02);

    /** A network that records the requests it gets and answers only when the test says. */
    static final class ScriptedNetwork implements AdNetwork {
        final List<String> requests = new ArrayList<>();
        Listener listener;

        @Override
        public void start(Activity activity, String sdkKey, Listener l) {
            listener = l;
            requests.add("start");
        }

        @Override
        public void load(int format, String unit) {
            requests.add("load " + format + " " + unit);
        }

        @Override
        public void show(int format, String unit) {
            requests.add("show " + format + " " + unit);
        }

        @Override
        public void createBanner(String unit, boolean top) {
            requests.add("banner " + unit);
        }

        @Override
        public void setBannerColor(String unit, int argb) {}

        @Override
        public void showBanner(String unit) {}

        @Override
        public void hideBanner(String unit) {}
    }

    /** What the game hears, one line per outcome. */
    static final class Heard implements AdNetwork.Listener {
        final List<String> lines = new ArrayList<>();

        long count(String prefix) {
            return lines.stream().filter(l -> l.startsWith(prefix)).count();
        }

        @Override
        public void initialized() {
            lines.add("initialized");
        }

        @Override
        public void loaded(int format, String unit, AdNetwork.Info info) {
            lines.add("loaded " + unit);
        }

        @Override
        public void loadFailed(int format, String unit, int error, String message) {
            lines.add("loadFailed " + unit + " " + error);
        }

        @Override
        public void displayed(int format, String unit, AdNetwork.Info info) {
            lines.add("displayed " + unit);
        }

        @Override
        public void displayFailed(int format, String unit, int error, String message, AdNetwork.Info info) {
            lines.add("displayFailed " + unit + " " + error);
        }

        @Override
        public void clicked(int format, String unit, AdNetwork.Info info) {
            lines.add("clicked " + unit);
        }

        @Override
        public void hidden(int format, String unit, AdNetwork.Info info) {
            lines.add("hidden " + unit);
        }

        @Override
        public void rewarded(String unit, String label, int amount, AdNetwork.Info info) {
            lines.add("rewarded " + unit + " " + amount);
        }

        @Override
        public void revenuePaid(int format, String unit, AdNetwork.Info info) {
            lines.add("revenue " + unit);
        }

        @Override
        public void bannerExpanded(String unit, AdNetwork.Info info) {}

        @Override
        public void bannerCollapsed(String unit, AdNetwork.Info info) {}
    }

    private final ScriptedNetwork network = new ScriptedNetwork();
    private final Heard heard = new Heard();

    /** A mediation over `network`, started and with the rewarded unit loaded. */
    private AdMediation loadedMediation() {
        AdMediation m = new AdMediation(null, network, heard, Runnable::run);
        m.start("key");
        network.listener.initialized();
        m.requestLoad(AdNetwork.REWARDED, UNIT);
        network.listener.loaded(AdNetwork.REWARDED, UNIT, INFO);
        assertTrue(m.ready(AdNetwork.REWARDED, UNIT));
        return m;
    }

    @Test
    public void aRewardThenTheClosePaysOnce() {
        AdMediation m = loadedMediation();
        m.requestShow(AdNetwork.REWARDED, UNIT);
        assertFalse("a shown advertisement is used up", m.ready(AdNetwork.REWARDED, UNIT));
        network.listener.displayed(AdNetwork.REWARDED, UNIT, INFO);
        network.listener.rewarded(UNIT, "coins", 1, INFO);
        network.listener.rewarded(UNIT, "coins", 1, INFO); // a network that confirms twice
        network.listener.hidden(AdNetwork.REWARDED, UNIT, INFO);
        network.listener.rewarded(UNIT, "coins", 1, INFO); // and once more after the close
        assertEquals(1, heard.count("rewarded"));
        assertEquals(1, heard.count("hidden"));
    }

    @Test
    public void aRewardJustAfterTheClosePaysThatShowing() {
        AdMediation m = loadedMediation();
        m.requestShow(AdNetwork.REWARDED, UNIT);
        network.listener.hidden(AdNetwork.REWARDED, UNIT, INFO);
        network.listener.rewarded(UNIT, "coins", 1, INFO);
        assertEquals(1, heard.count("rewarded"));
    }

    @Test
    public void closedEarlyPaysNothing() {
        AdMediation m = loadedMediation();
        m.requestShow(AdNetwork.REWARDED, UNIT);
        network.listener.displayed(AdNetwork.REWARDED, UNIT, INFO);
        network.listener.hidden(AdNetwork.REWARDED, UNIT, INFO);
        assertEquals(0, heard.count("rewarded"));
        assertEquals(1, heard.count("hidden"));
        // The next showing starts from nothing too: the old one's reward cannot arrive late into it.
        m.requestLoad(AdNetwork.REWARDED, UNIT);
        network.listener.loaded(AdNetwork.REWARDED, UNIT, INFO);
        m.requestShow(AdNetwork.REWARDED, UNIT);
        network.listener.hidden(AdNetwork.REWARDED, UNIT, INFO);
        assertEquals(0, heard.count("rewarded"));
    }

    @Test
    public void aFailedLoadLetsTheGamesRetryThrough() {
        AdMediation m = new AdMediation(null, network, heard, Runnable::run);
        m.start("key");
        network.listener.initialized();
        m.requestLoad(AdNetwork.REWARDED, UNIT);
        m.requestLoad(AdNetwork.REWARDED, UNIT); // while loading: not asked twice
        network.listener.loadFailed(AdNetwork.REWARDED, UNIT, AdMediation.NO_FILL, "no fill");
        assertFalse(m.ready(AdNetwork.REWARDED, UNIT));
        m.requestLoad(AdNetwork.REWARDED, UNIT); // the game's retry
        network.listener.loaded(AdNetwork.REWARDED, UNIT, INFO);
        assertTrue(m.ready(AdNetwork.REWARDED, UNIT));
        assertEquals(2, network.requests.stream().filter(r -> r.startsWith("load")).count());
        assertEquals(List.of("initialized", "loadFailed " + UNIT + " 1", "loaded " + UNIT), heard.lines);
    }

    @Test
    public void showsThatCannotBeFailAtOnce() {
        AdMediation m = loadedMediation();
        m.requestShow(AdNetwork.INTERSTITIAL, "not-loaded");
        m.requestShow(AdNetwork.REWARDED, UNIT);
        m.requestShow(AdNetwork.REWARDED, UNIT);
        assertEquals(List.of("displayFailed not-loaded " + AdMediation.NOT_READY,
                             "displayFailed " + UNIT + " " + AdMediation.ALREADY_SHOWING),
                heard.lines.subList(2, heard.lines.size()));
        assertEquals(1, network.requests.stream().filter(r -> r.startsWith("show")).count());
    }

    @Test
    public void withNoNetworkNothingIsEverReady() {
        AdMediation m = new AdMediation(null, null, heard, Runnable::run);
        m.requestLoad(AdNetwork.REWARDED, UNIT); // before the start: ignored, as a vendor's SDK does
        m.start("key");
        m.requestLoad(AdNetwork.REWARDED, UNIT);
        m.requestBanner("banner-unit", false);
        m.requestShow(AdNetwork.REWARDED, UNIT);
        assertFalse(m.ready(AdNetwork.REWARDED, UNIT));
        assertEquals(List.of("initialized", "loadFailed " + UNIT + " " + AdMediation.NO_FILL,
                             "loadFailed banner-unit " + AdMediation.NO_FILL,
                             "displayFailed " + UNIT + " " + AdMediation.NOT_READY),
                heard.lines);
    }

    @Test
    public void aNamedAdapterThatIsMissingMeansNone() {
        assertEquals(null, Adapters.make("com.example.NotInTheApk", AdNetwork.class, "ad network"));
        assertEquals(null, Adapters.make("java.lang.Object", AdNetwork.class, "ad network"));
        assertTrue(Adapters.make(ScriptedNetwork.class.getName(), AdNetwork.class, "ad network") != null);
    }
}
