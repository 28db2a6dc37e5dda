#!/usr/bin/env bash
# Sourced by the test script: a private PulseAudio server with one null output (ci_out) and one
# input (ci_in), kept at low latency by two idle streams, so that Qt's audio devices exist and
# capture runs in real time. stop_headless_audio ends all of it.
audio_pids=()
start_headless_audio() {
  export XDG_RUNTIME_DIR
  XDG_RUNTIME_DIR=$(mktemp -d /tmp/kolvane-xdg.XXXXXX)
  chmod 700 "$XDG_RUNTIME_DIR"
  export PULSE_RUNTIME_PATH=$XDG_RUNTIME_DIR/pulse
  pulseaudio -n --daemonize=yes --exit-idle-time=-1 --disallow-exit --use-pid-file=yes \
    --load=module-native-protocol-unix \
    --load="module-null-sink sink_name=ci_out" \
    --load="module-remap-source master=ci_out.monitor source_name=ci_in" \
    >"$XDG_RUNTIME_DIR/pulse.log" 2>&1 || { echo "pulseaudio did not start:"; cat "$XDG_RUNTIME_DIR/pulse.log"; return 1; }
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl set-default-sink ci_out
  pactl set-default-source ci_in
  pacat --playback --latency-msec=20 /dev/zero & audio_pids+=($!)
  parec --latency-msec=20 -d ci_in >/dev/null & audio_pids+=($!)
}
stop_headless_audio() {
  for p in "${audio_pids[@]}"; do kill "$p" 2>/dev/null; done
  wait "${audio_pids[@]}" 2>/dev/null
  pulseaudio --kill 2>/dev/null
  # The server leaves after the kill returns, still writing into its folder: wait for it, so
  # the folder can go (a folder left behind must not fail the run either).
  for _ in $(seq 50); do pulseaudio --check 2>/dev/null || break; sleep 0.1; done
  if [[ -n ${XDG_RUNTIME_DIR:-} && $XDG_RUNTIME_DIR == /tmp/kolvane-xdg.* ]]; then
    rm -rf "$XDG_RUNTIME_DIR" 2>/dev/null || true
  fi
  return 0
}
