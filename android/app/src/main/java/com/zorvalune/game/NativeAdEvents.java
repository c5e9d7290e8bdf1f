package com.zorvalune.game;

/**
 * The advertisements' outcomes on their way into the game: each one crosses to
 * the native side in one call, {@link #deliver}, which the native side
 * (platform/android/AndroidAdMediationSdk.cpp) registers when the game starts
 * its services; there it is queued onto the game's thread. The kinds are the
 * native side's, in the same order.
 */
final class NativeAdEvents implements AdNetwork.Listener {
    static final int INITIALIZED = 0, LOADED = 1, LOAD_FAILED = 2, DISPLAYED = 3, DISPLAY_FAILED = 4, CLICKED = 5,
            HIDDEN = 6, REWARDED = 7, REVENUE_PAID = 8, BANNER_EXPANDED = 9, BANNER_COLLAPSED = 10;

    private static native void deliver(int kind, int format, String unit, String network, String placement,
            double revenue, int error, String message, String rewardLabel, int rewardAmount);

    private static void send(int kind, int format, String unit, AdNetwork.Info info, int error, String message) {
        AdNetwork.Info i = info == null ? new AdNetwork.Info("", "", 0) : info;
        deliver(kind, format, unit == null ? "" : unit, i.network, i.placement, i.revenue, error,
                message == null ? "" : message, "", 0);
    }

    @Override
    public void initialized() {
        send(INITIALIZED, 0, "", null, 0, "");
    }

    @Override
    public void loaded(int format, String unit, AdNetwork.Info info) {
        send(LOADED, format, unit, info, 0, "");
    }

    @Override
    public void loadFailed(int format, String unit, int error, String message) {
        send(LOAD_FAILED, format, unit, null, error, message);
    }

    @Override
    public void displayed(int format, String unit, AdNetwork.Info info) {
        send(DISPLAYED, format, unit, info, 0, "");
    }

    @Override
    public void displayFailed(int format, String unit, int error, String message, AdNetwork.Info info) {
        send(DISPLAY_FAILED, format, unit, info, error, message);
    }

    @Override
    public void clicked(int format, String unit, AdNetwork.Info info) {
        send(CLICKED, format, unit, info, 0, "");
    }

    @Override
    public void hidden(int format, String unit, AdNetwork.Info info) {
        send(HIDDEN, format, unit, info, 0, "");
    }

    @Override
    public void rewarded(String unit, String label, int amount, AdNetwork.Info info) {
        AdNetwork.Info i = info == null ? new AdNetwork.Info("", "", 0) : info;
        deliver(REWARDED, AdNetwork.REWARDED, unit == null ? "" : unit, i.network, i.placement, i.revenue, 0, "",
                label == null ? "" : label, amount);
    }

    @Override
    public void revenuePaid(int format, String unit, AdNetwork.Info info) {
        send(REVENUE_PAID, format, unit, info, 0, "");
    }

    @Override
    public void bannerExpanded(String unit, AdNetwork.Info info) {
        send(BANNER_EXPANDED, AdNetwork.BANNER, unit, info, 0, "");
    }

    @Override
    public void bannerCollapsed(String unit, AdNetwork.Info info) {
        send(BANNER_COLLAPSED, AdNetwork.BANNER, unit, info, 0, "");
    }
}
