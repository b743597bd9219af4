# Prints bench/load's table from its figures: a line "NAME BYTES HOST REAL WALL_MS" for the 20
# items alone (NAME base), then one a size (NAME its KiB). The cost per KiB is the cost above the
# base over the KiB above it. The load is linear when the instructions per KiB, the repeatable
# measure, stay within 10 % of each other from the smallest size to the largest; wall-clock
# time is too noisy for that below the largest sizes, so it gets one figure, at the largest.
$1 == "base" { base_bytes = $2; base_host = $3; base_real = $4; base_wall = $5; next }
{
  kib = ($2 - base_bytes) / 1024
  n = ++count
  name[n] = $1; bytes[n] = $2; host[n] = $3; real[n] = $4; wall[n] = $5; above[n] = kib
  host_kib[n] = ($3 - base_host) / kib
  real_kib[n] = ($4 - base_real) / kib
}
# "WHAT per KiB from LOW to HIGH (largest / smallest R): linear" over the values v[1..count].
function verdict(what, v,    i, low, high) {
  low = high = v[1]
  for (i = 2; i <= count; ++i) {
    if (v[i] < low) low = v[i]
    if (v[i] > high) high = v[i]
  }
  printf "%s per KiB from %.0f to %.0f (largest / smallest %.3f): %s\n", what, low, high,
         high / low, high / low <= 1.10 ? "linear" : "NOT linear"
}
END {
  fmt = "%-9s %9s %13s %10s %13s %10s %9s\n"
  printf fmt, "size KiB", "bytes", "host instr", "host/KiB", "real instr", "real/KiB", "wall ms"
  printf fmt, "items", base_bytes, base_host, "", base_real, "", sprintf("%.2f", base_wall)
  for (n = 1; n <= count; ++n)
    printf "%-9s %9d %13d %10.0f %13d %10.0f %9.2f\n", name[n], bytes[n], host[n], host_kib[n],
           real[n], real_kib[n], wall[n]
  if (count == 0) exit
  verdict("host instructions", host_kib)
  verdict("real-mode instructions", real_kib)
  printf "wall-clock time per KiB at %s KiB: %.1f us\n", name[count],
         (wall[count] - base_wall) / above[count] * 1000
}
