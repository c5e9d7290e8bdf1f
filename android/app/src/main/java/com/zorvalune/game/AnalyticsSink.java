package com.zorvalune.game;

import android.app.Activity;

/**
 * A vendor's analytics service behind the game's {@link Analytics}: the class
 * a build adds to send the game's events somewhere (gradle
 * -PanalyticsSinkClass=com.example.TheirSink). {@link Analytics} makes it with
 * its public no-argument constructor; every call comes from the game's thread.
 * Its keys, if it needs any, come from {@link BuildSettings}.
 */
public interface AnalyticsSink {
    void start(Activity activity);

    /** One advertisement event: "Show", "Clicked" or "FailedShow" of "Interstitial", "RewardedVideo" or "Banner". */
    void adEvent(String action, String type, String adSdk, String placement);

    /** What one shown advertisement earned (US dollars). */
    void adRevenue(String unit, String network, String placement, double revenue);

    /** The service's remote value of {@code key}, or null when it holds none. */
    String remoteValue(String key);
}
