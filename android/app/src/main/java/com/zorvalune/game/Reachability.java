package com.zorvalune.game;

import java.io.IOException;
import java.net.HttpURLConnection;
import java.net.URL;

/**
 * The game's reachability check on a phone: one HTTP HEAD request. The native
 * side (engine/net/HttpHeadRequestAndroid.cpp) calls {@link #head(String, int)}
 * from a worker thread of its own through JNI, so the game's frame never waits
 * for the network.
 */
public final class Reachability {
    private Reachability() {}

    /**
     * Sends a HEAD request to an http or https URL within {@code timeoutMillis}
     * for connecting and again for the answer. Returns "status:N" with the HTTP
     * status, or "error:why" when there was no answer (refused, unresolved,
     * timed out, another scheme).
     */
    public static String head(String url, int timeoutMillis) {
        HttpURLConnection connection = null;
        try {
            URL target = new URL(url);
            String scheme = target.getProtocol();
            if (!"http".equals(scheme) && !"https".equals(scheme)) return "error:only http and https are asked";
            connection = (HttpURLConnection) target.openConnection();
            connection.setRequestMethod("HEAD");
            connection.setConnectTimeout(timeoutMillis);
            connection.setReadTimeout(timeoutMillis);
            connection.setInstanceFollowRedirects(false);
            connection.setUseCaches(false);
            return "status:" + connection.getResponseCode();
        } catch (IOException | RuntimeException e) {
            String why = e.getMessage();
            return "error:" + (why == null ? e.getClass().getSimpleName() : why);
        } finally {
            if (connection != null) connection.disconnect();
        }
    }
}
