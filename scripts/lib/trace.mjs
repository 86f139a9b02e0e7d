// Chromium traces for the benchmarks: the main thread's CPU time of each task, which other work
// on the same cores does not inflate the way it inflates wall time.

/** Runs `run` while the page is traced; returns its result and the trace's events. */
export async function traced(page, run) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Tracing.start', {
    transferMode: 'ReturnAsStream',
    traceConfig: { includedCategories: ['disabled-by-default-devtools.timeline', 'blink.user_timing'] },
  });
  const result = await run();
  const done = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.end');
  const { stream } = await done;
  let text = '';
  for (;;) {
    const chunk = await cdp.send('IO.read', { handle: stream });
    text += chunk.base64Encoded ? Buffer.from(chunk.data, 'base64').toString() : chunk.data;
    if (chunk.eof) break;
  }
  await cdp.send('IO.close', { handle: stream });
  await cdp.detach();
  const parsed = JSON.parse(text);
  return { result, events: parsed.traceEvents ?? parsed };
}

/** Completed tasks with their thread CPU time (`tdur`, µs). */
export const cpuTasks = (events) => events.filter((e) => e.name === 'RunTask' && e.ph === 'X' && typeof e.tdur === 'number');

/** The task that was running when each mark of that name was set (the mark's own task). */
export function tasksOfMarks(events, markName) {
  const tasks = cpuTasks(events);
  return events
    .filter((e) => e.name === markName)
    .map((mark) => tasks.find((task) => task.tid === mark.tid && task.ts <= mark.ts && mark.ts <= task.ts + task.dur))
    .filter(Boolean);
}

/**
 * Main-thread CPU (ms) spent between each `start` mark and the `end` mark that follows it: every
 * task of the marks' thread that began in that interval, the one holding the start mark included.
 */
export function cpuBetweenMarks(events, start, end) {
  const tasks = cpuTasks(events);
  const starts = events.filter((e) => e.name === start).sort((a, b) => a.ts - b.ts);
  const ends = events.filter((e) => e.name === end).sort((a, b) => a.ts - b.ts);
  return starts.map((mark) => {
    const close = ends.find((e) => e.ts >= mark.ts);
    if (!close) return null;
    const holder = tasks.find((task) => task.tid === mark.tid && task.ts <= mark.ts && mark.ts <= task.ts + task.dur);
    const from = holder ? holder.ts : mark.ts;
    return tasks
      .filter((task) => task.tid === mark.tid && task.ts >= from && task.ts <= close.ts)
      .reduce((sum, task) => sum + task.tdur / 1000, 0);
  }).filter((value) => value !== null);
}

/** CPU times (ms) of the marks' thread's tasks that began between the two marks. */
export function tasksBetweenMarks(events, start, end) {
  const [open] = events.filter((e) => e.name === start);
  const [close] = events.filter((e) => e.name === end);
  if (!open || !close) return [];
  return cpuTasks(events).filter((task) => task.tid === open.tid && task.ts >= open.ts && task.ts <= close.ts).map((task) => task.tdur / 1000);
}
