import type { BrowserContext } from 'playwright-core';

export declare const REPO_ROOT: string;
export declare const CHROMIUM_ARGS: string[];
export declare function launchChromium(): Promise<{ context: BrowserContext; close(): Promise<void> }>;
export declare function startDevServer(): Promise<{ origin: string; close(): Promise<void> }>;
export declare function previewHarness(harness: string): Promise<{ origin: string; close(): Promise<void> }>;
