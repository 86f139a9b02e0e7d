// What the wide-screen desktop tests and benchmark share: the set-up on monitors 2 and 3 of
// scripts/with-monitors.sh, and finding the span window among the program's windows.
import type { WebDriver } from 'selenium-webdriver';

export const SPAN_TITLE = 'HinovaPro Tela Ampla';

/**
 * Two 1920 × 1080 slices on monitors 2 and 3 (DUMMY1 at x 1920, DUMMY2 at 3840), as "Montar lado
 * a lado" makes them: with an overlap the slices share that many canvas pixels and fade them.
 */
export function onMonitors2And3(overlap = 0) {
  return {
    canvas: { width: 3840 - overlap, height: 1080 },
    outputType: 'main',
    slices: [1920, 3840].map((x, i) => ({
      id: `slice-teste${i}`, name: `Tela ${i + 1}`, monitorName: `DUMMY${i + 1}`,
      source: { x: i * (1920 - overlap), y: 0, w: 1920, h: 1080 }, display: { x, y: 0, w: 1920, h: 1080 },
      ...(overlap > 0 ? { blend: { left: i * overlap, right: (1 - i) * overlap, top: 0, bottom: 0, gamma: 2.2 } } : {}),
    })),
  };
}

/** The handle of the span window once `ready` (a script body) returns true in it; undefined before. */
export async function spanHandle(driver: WebDriver, ready = 'return true'): Promise<string | undefined> {
  const current = await driver.getWindowHandle();
  try {
    for (const handle of await driver.getAllWindowHandles()) {
      await driver.switchTo().window(handle);
      if (await driver.executeScript(`if (document.documentElement.dataset.role !== 'span') return false; ${ready}`)) return handle;
    }
    return undefined;
  } finally {
    await driver.switchTo().window(current);
  }
}
