// How the benchmarks summarise their timings: nearest-rank percentiles and one line of median,
// p95 and maximum in milliseconds.

/** The p-th percentile (nearest rank) of a list of numbers. */
export function percentile(values, p) {
  const list = [...values].sort((a, b) => a - b);
  return list[Math.min(list.length - 1, Math.ceil((p / 100) * list.length) - 1)];
}

export const ms = (value) => `${value.toFixed(1)} ms`;

/** "mediana 1.2 ms, p95 3.4 ms, máx 5.6 ms"; "sem dados" for an empty list. */
export function timeFigures(values) {
  if (values.length === 0) return 'sem dados';
  return `mediana ${ms(percentile(values, 50))}, p95 ${ms(percentile(values, 95))}, máx ${ms(Math.max(...values))}`;
}
