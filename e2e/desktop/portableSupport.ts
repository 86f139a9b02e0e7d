// What the schedule-file checks do in the real program: choose an entry of the title bar's
// "Arquivo" menu, answer the GTK box it opens, and read the sidebar's title.
import { execFile, execFileSync } from 'node:child_process';
import { promisify } from 'node:util';
import { By, type WebDriver, type WebElement } from 'selenium-webdriver';
import { waitFor } from './harness';

/** Opens "Arquivo" in the title bar and answers its entry that starts with `entry`. */
export async function fileMenuEntry(driver: WebDriver, entry: string): Promise<WebElement> {
  await driver.findElement(By.xpath('//*[@role="menuitem" and normalize-space(.)="Arquivo"]')).click();
  return driver.wait(async () => (await driver.findElements(By.xpath(`//*[@role="menuitem" and starts-with(normalize-space(.), "${entry}")]`)))[0], 5_000);
}

/** Chooses a file menu entry that opens a GTK box and answers the box with `answer`. */
export async function throughBox(driver: WebDriver, entry: string, answer: () => Promise<void>): Promise<void> {
  // Not awaited first: the click may return only once the box has closed.
  const clicked = (await fileMenuEntry(driver, entry)).click();
  await answer();
  await clicked;
}

/** Types the whole path into the save box's name field. Start the page's call first. */
export async function saveInFileChooser(path: string): Promise<void> {
  await promisify(execFile)('xdotool', ['search', '--sync', '--name', 'Salvar arquivo'], { timeout: 15_000 });
  await new Promise((r) => setTimeout(r, 1000));
  execFileSync('xdotool', ['key', '--clearmodifiers', 'ctrl+a']);
  execFileSync('xdotool', ['type', '--delay', '20', path]);
  await new Promise((r) => setTimeout(r, 500));
  execFileSync('xdotool', ['key', '--clearmodifiers', 'Return']);
}

/** The sidebar's title as written (WebDriver's own text reading answered "" for it now and then). */
export const scheduleTitle = (driver: WebDriver): Promise<string> =>
  driver.executeScript<string>('return document.querySelector("[data-testid=schedule-name]")?.textContent ?? ""');

export const toastTexts = (driver: WebDriver): Promise<string[]> =>
  driver.executeScript<string[]>('return [...document.querySelectorAll("[data-sonner-toast]")].map((t) => t.textContent)');

export async function waitForToast(driver: WebDriver, text: string, timeoutMs = 10_000): Promise<void> {
  await waitFor(async () => ((await toastTexts(driver)).some((shown) => shown.includes(text)) ? true : undefined), timeoutMs, `a mensagem "${text}"`);
}
