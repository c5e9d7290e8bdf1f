package com.zorvalune.game;

import android.app.Activity;

/**
 * The analytics of a build with no analytics service: every event is a logcat
 * line, so that a tester can follow them (adb logcat -s Zorvalune), and no
 * remote value exists, so that the game plays with its own defaults.
 */
final class LogcatAnalytics implements AnalyticsSink {
    @Override
    public void start(Activity activity) {
        GameLog.info("analytics: no analytics service in this build; events go to this log");
    }

    @Override
    public void adEvent(String action, String type, String adSdk, String placement) {
        GameLog.info("analytics: ad " + action + " " + type + " from " + adSdk + " at " + placement);
    }

    @Override
    public void adRevenue(String unit, String network, String placement, double revenue) {
        GameLog.info("analytics: revenue " + revenue + " USD from " + network + " (" + unit + ") at " + placement);
    }

    @Override
    public String remoteValue(String key) {
        return null;
    }
}
