package com.zorvalune.game;

import android.app.Activity;

/**
 * The game's analytics on a phone. The native side
 * (platform/android/AndroidGameAnalytics.cpp) calls the static methods below
 * from the game's thread through JNI; they go to the build's
 * {@link AnalyticsSink}, or to logcat when the build names none.
 */
public final class Analytics {
    private static Analytics current;

    private final Activity activity;
    private final AnalyticsSink sink;
    private boolean started;

    public Analytics(Activity activity, AnalyticsSink sink) {
        this.activity = activity;
        this.sink = sink == null ? new LogcatAnalytics() : sink;
    }

    /** Makes the activity's analytics, with the sink class the build names (empty: logcat). */
    static void attach(Activity activity, String sinkClass) {
        install(new Analytics(activity, Adapters.make(sinkClass, AnalyticsSink.class, "analytics")));
    }

    public static synchronized void install(Analytics analytics) {
        current = analytics;
    }

    private static synchronized Analytics current() {
        return current;
    }

    // --- the game's calls (static, for JNI) ---------------------------------------

    /** Starts the sink; again does nothing. */
    public static void initialize() {
        Analytics a = current();
        if (a != null) a.start();
    }

    public static void adEvent(String action, String type, String adSdk, String placement) {
        Analytics a = current();
        if (a != null) a.sink.adEvent(action, type, adSdk, placement);
    }

    public static void adRevenue(String unit, String network, String placement, double revenue) {
        Analytics a = current();
        if (a != null) a.sink.adRevenue(unit, network, placement, revenue);
    }

    /** The remote value of {@code key}, or {@code fallback} when there is none. */
    public static String remoteValue(String key, String fallback) {
        Analytics a = current();
        String value = a == null ? null : a.sink.remoteValue(key);
        return value == null ? fallback : value;
    }

    public synchronized void start() {
        if (started) return;
        started = true;
        sink.start(activity);
    }
}
