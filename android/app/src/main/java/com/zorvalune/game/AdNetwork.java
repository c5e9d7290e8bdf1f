package com.zorvalune.game;

import android.app.Activity;

/**
 * A vendor's ad network behind the game's {@link AdMediation}: the one class a
 * build adds to bring real advertisements. The build names it (gradle
 * -PadNetworkClass=com.example.TheirAdapter); {@link AdMediation} makes it with
 * its public no-argument constructor and calls it on the phone's UI thread.
 * The adapter reports every outcome to the listener it was started with, from
 * any thread; it keeps no state of its own about what is loaded or shown.
 *
 * Formats are {@link #APP_OPEN}, {@link #INTERSTITIAL}, {@link #REWARDED} and
 * {@link #BANNER}; error codes are the game's ({@link AdMediation#NO_FILL}...).
 */
public interface AdNetwork {
    int APP_OPEN = 0, INTERSTITIAL = 1, REWARDED = 2, BANNER = 3;

    /** Starts the vendor's SDK with the game's key; {@link Listener#initialized()} follows. */
    void start(Activity activity, String sdkKey, Listener listener);

    /** Starts loading one advertisement of a full-screen format. */
    void load(int format, String unit);

    /** Shows the loaded advertisement of a full-screen format. */
    void show(int format, String unit);

    /** Creates and loads a banner, at the top of the screen or at the bottom. */
    void createBanner(String unit, boolean top);

    void setBannerColor(String unit, int argb);

    void showBanner(String unit);

    void hideBanner(String unit);

    /** What one advertisement is: who filled it, where it shows, what it earned. */
    final class Info {
        public final String network;
        public final String placement;
        public final double revenue; // US dollars of this impression; 0 when unknown

        public Info(String network, String placement, double revenue) {
            this.network = network == null ? "" : network;
            this.placement = placement == null ? "" : placement;
            this.revenue = revenue;
        }
    }

    /** The outcomes of the requests above, as the game hears them. */
    interface Listener {
        void initialized();

        void loaded(int format, String unit, Info info);

        void loadFailed(int format, String unit, int error, String message);

        void displayed(int format, String unit, Info info);

        void displayFailed(int format, String unit, int error, String message, Info info);

        void clicked(int format, String unit, Info info);

        /** The advertisement was closed (full-screen formats). */
        void hidden(int format, String unit, Info info);

        /** A rewarded advertisement was watched far enough to pay. */
        void rewarded(String unit, String label, int amount, Info info);

        void revenuePaid(int format, String unit, Info info);

        void bannerExpanded(String unit, Info info);

        void bannerCollapsed(String unit, Info info);
    }
}
