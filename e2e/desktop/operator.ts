// What most desktop tests do first: wait for the start-up overlay to leave, register a new
// operator on the test's backend, and seed schedules through the window's store (present under
// WebDriver only), then open one through "Abrir Programação".
import { By, until, type WebDriver, type WebElement } from 'selenium-webdriver';

export const css = (driver: WebDriver, selector: string, timeoutMs = 20_000): Promise<WebElement> =>
  driver.wait(until.elementLocated(By.css(selector)), timeoutMs);

/** A button by its own text (its icon's glyph name aside) or its label. */
export const button = (driver: WebDriver, name: string, within = ''): Promise<WebElement> =>
  driver.wait(until.elementLocated(By.xpath(`${within}//button[text()[normalize-space(.)="${name}"] or @aria-label="${name}"]`)), 10_000);

/** The root has mounted and its start-up overlay has left. */
export async function waitForStartup(driver: WebDriver): Promise<void> {
  // Asked in the page: a handle to the overlay would go stale as it leaves.
  const ready = 'return window.__hinovaMountedAt !== undefined && !document.querySelector("[data-testid=startup-overlay]")';
  await driver.wait(async () => (await driver.executeScript(ready)) === true, 20_000);
}

export async function registerOperator(driver: WebDriver, name: string): Promise<void> {
  await css(driver, '[data-testid="login-screen"]');
  await waitForStartup(driver);
  await driver.findElement(By.xpath('//button[@role="tab" and text()="Criar Conta"]')).click();
  await driver.findElement(By.css('input[name="email"]')).sendKeys(`${name}.${Date.now()}@igreja.test`);
  await driver.findElement(By.css('input[name="password"]')).sendKeys('louvor-2026');
  await driver.findElement(By.xpath('//button[text()="CRIAR CONTA GRÁTIS"]')).click();
  await libraryLoaded(driver);
}

export const libraryLoaded = (driver: WebDriver): Promise<unknown> =>
  driver.wait(async () => (await driver.executeScript('return window.__hinovaStore?.getState().state.library.loaded === true')) === true, 20_000);

/** Saves a schedule holding `songs` in the operator's library; its id. */
export async function seedSchedule(driver: WebDriver, name: string, songs: readonly object[]): Promise<string> {
  return driver.executeScript<string>(`
    const store = window.__hinovaStore;
    const now = new Date().toISOString();
    const id = crypto.randomUUID();
    const theme = { ...store.getState().state.library.theme, transitionType: 'none' };
    store.getState().actions.library.saveSchedule({ id, name: arguments[0], date: '2026-03-08', songs: arguments[1], theme, createdAt: now, updatedAt: now });
    return id;
  `, name, songs);
}

/** Opens the schedule called `name` through the welcome screen's "Abrir ou importar" and waits for the live screen. */
export async function openScheduleNamed(driver: WebDriver, name: string): Promise<void> {
  await (await button(driver, 'Abrir ou importar')).click();
  await (await driver.wait(until.elementLocated(By.xpath(`//*[@data-testid="schedule-row"][.//*[normalize-space(.)="${name}"]]//button`)), 10_000)).click();
  await css(driver, '[data-testid="live-screen"]');
}
