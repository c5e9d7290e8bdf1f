package com.zorvalune.game;

import android.content.Context;

/**
 * The settings a build is made with (app/build.gradle turns gradle properties or
 * environment variables into string resources): the services' keys and ad unit
 * ids, and the vendor adapter classes. None is written in the source tree. The
 * native side reads the keys through {@link #value(String)} when the game
 * starts its services.
 */
public final class BuildSettings {
    private static Context context;

    private BuildSettings() {}

    static void attach(Context c) {
        context = c;
    }

    /** The string resource {@code name}, or "" when the build set none. */
    public static String value(String name) {
        Context c = context;
        if (c == null) return "";
        int id = c.getResources().getIdentifier(name, "string", c.getPackageName());
        return id == 0 ? "" : c.getResources().getString(id);
    }
}
