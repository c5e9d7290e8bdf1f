package com.zorvalune.game;

import android.content.Context;
import android.os.Build;
import android.os.VibrationEffect;
import android.os.Vibrator;

/**
 * The phone's vibrator for the game's haptic presets. The native side
 * (platform/android/AndroidHaptics.cpp) calls {@link #pulse(int)} from the
 * game's thread through JNI; the preset numbers are the game's HapticPreset
 * values in order: selection, soft impact, rigid impact, heavy impact.
 */
public final class Vibration {
    private static Vibrator vibrator;

    private Vibration() {}

    static void attach(Context context) {
        vibrator = (Vibrator) context.getSystemService(Context.VIBRATOR_SERVICE);
    }

    // Pulse lengths (milliseconds) and strengths (1..255) of the four presets.
    private static final long[] MILLIS = {10, 20, 30, 50};
    private static final int[] AMPLITUDE = {60, 120, 200, 255};

    /** Plays one pulse of a preset; nothing without a vibrator or for an unknown preset. */
    public static void pulse(int preset) {
        Vibrator v = vibrator;
        if (v == null || !v.hasVibrator() || preset < 0 || preset >= MILLIS.length) return;
        if (Build.VERSION.SDK_INT >= 26) {
            v.vibrate(VibrationEffect.createOneShot(MILLIS[preset], AMPLITUDE[preset]));
        } else {
            v.vibrate(MILLIS[preset]);
        }
    }
}
