package com.zorvalune.game;

/** The Java side's log lines, in logcat beside the native side's (tag "Zorvalune"). */
final class GameLog {
    static final String TAG = "Zorvalune";

    private GameLog() {}

    static void info(String line) {
        android.util.Log.i(TAG, line);
    }

    static void warning(String line) {
        android.util.Log.w(TAG, line);
    }
}
