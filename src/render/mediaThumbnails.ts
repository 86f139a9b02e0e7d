// Small pictures of the library's files for cards and tiles. Files reach the page only as
// media-server addresses; what is kept in script memory is the small JPEG drawn from them.
//
// Pictures: drawn 320 pixels wide at their own aspect (16:9 when unknown), JPEG at 0.65.
// Videos: a poster frame drawn the same way from one shared hidden <video preload="metadata">,
// so a grid of fifty clips never opens fifty decoders; the element is emptied after each frame.
// Both wait in one queue, made one at a time with a frame between them, so opening or scrolling
// a grid paints first and stays smooth. Callers ask only for tiles in view and cancel what
// scrolled away. Each kind keeps at most 40 results, dropping the one made first.
import { FifoCache } from '../model/media';

const WIDTH = 320;
const QUALITY = 0.65;
const KEPT = 40;
/** A video that shows no frame in this long is taken as unreadable. */
export const FIRST_FRAME_TIMEOUT_MS = 10_000;

const pictures = new FifoCache<string, string>(KEPT);
const posters = new FifoCache<string, string>(KEPT);

function drawSmall(source: CanvasImageSource, width: number, height: number): string {
  const aspect = width > 0 && height > 0 ? width / height : 16 / 9;
  const canvas = document.createElement('canvas');
  canvas.width = WIDTH;
  canvas.height = Math.round(WIDTH / aspect);
  const context = canvas.getContext('2d');
  if (!context) throw new Error('canvas 2d indisponível');
  context.drawImage(source, 0, 0, canvas.width, canvas.height);
  return canvas.toDataURL('image/jpeg', QUALITY);
}

async function decodedPicture(address: string): Promise<HTMLImageElement> {
  const image = new Image();
  image.crossOrigin = 'anonymous';
  image.src = address;
  await image.decode();
  return image;
}

export type ThumbnailKind = 'image' | 'video';

interface ThumbnailJob {
  address: string;
  kind: ThumbnailKind;
  resolve(thumbnail: string | null): void;
  cancelled: boolean;
}

const queue: ThumbnailJob[] = [];
const cacheOf = (kind: ThumbnailKind) => (kind === 'video' ? posters : pictures);
let player: HTMLVideoElement | null = null;
let busy = false;

function sharedPlayer(): HTMLVideoElement {
  if (player) return player;
  player = document.createElement('video');
  player.preload = 'metadata';
  player.crossOrigin = 'anonymous';
  player.muted = true;
  player.playsInline = true;
  player.setAttribute('aria-hidden', 'true');
  player.style.cssText = 'position:fixed;width:1px;height:1px;left:-10px;top:-10px;opacity:0;pointer-events:none';
  document.body.append(player);
  return player;
}

function firstFrame(video: HTMLVideoElement, address: string): Promise<string | null> {
  return new Promise((resolve) => {
    const finish = (poster: string | null) => {
      clearTimeout(timer);
      video.removeEventListener('loadedmetadata', onMetadata);
      video.removeEventListener('loadeddata', onFrame);
      video.removeEventListener('seeked', onFrame);
      video.removeEventListener('error', onError);
      // Emptied so the element holds no decoder or buffer between jobs.
      video.removeAttribute('src');
      video.load();
      resolve(poster);
    };
    const onFrame = () => {
      try {
        finish(drawSmall(video, video.videoWidth, video.videoHeight));
      } catch {
        finish(null);
      }
    };
    // With preload "metadata" an engine may stop before any frame; a small seek makes it decode one.
    const onMetadata = () => {
      video.currentTime = Math.min(0.1, (video.duration || 0) / 2);
    };
    const onError = () => finish(null);
    const timer = setTimeout(() => finish(null), FIRST_FRAME_TIMEOUT_MS);
    video.addEventListener('loadedmetadata', onMetadata);
    video.addEventListener('loadeddata', onFrame);
    video.addEventListener('seeked', onFrame);
    video.addEventListener('error', onError);
    video.src = address;
  });
}

async function pictureThumbnail(address: string): Promise<string | null> {
  try {
    const image = await decodedPicture(address);
    return drawSmall(image, image.naturalWidth, image.naturalHeight);
  } catch {
    return null;
  }
}

/** Resolves once the page has painted a frame and taken its input: work queued behind it stays out of that frame. */
export const nextFrame = () => new Promise<void>((done) => requestAnimationFrame(() => setTimeout(done)));

async function drain(): Promise<void> {
  if (busy) return;
  busy = true;
  try {
    await nextFrame();
    for (let job = queue.shift(); job; job = queue.shift()) {
      if (job.cancelled) continue;
      const cache = cacheOf(job.kind);
      const known = cache.get(job.address);
      const made = known ?? (job.kind === 'video' ? await firstFrame(sharedPlayer(), job.address) : await pictureThumbnail(job.address));
      if (made && !known) cache.set(job.address, made);
      job.resolve(made);
      if (!known) await nextFrame();
    }
  } finally {
    busy = false;
  }
}

export interface ThumbnailRequest {
  /** The small picture, or null when none could be made (the caller falls back). */
  thumbnail: Promise<string | null>;
  /** Leaves the queue (a tile scrolled out of view); the promise then never settles. */
  cancel(): void;
}

/** Queues the thumbnail of a picture or the poster frame of a video. */
export function requestThumbnail(address: string, kind: ThumbnailKind): ThumbnailRequest {
  const known = cacheOf(kind).get(address);
  if (known) return { thumbnail: Promise.resolve(known), cancel: () => {} };
  let job!: ThumbnailJob;
  const thumbnail = new Promise<string | null>((resolve) => {
    job = { address, kind, resolve, cancelled: false };
  });
  queue.push(job);
  void drain();
  return { thumbnail, cancel: () => void (job.cancelled = true) };
}

/** Whether the page can show the file: a picture decodes, a video gives a first frame in time. */
export async function canShowMedia(address: string, kind: ThumbnailKind): Promise<boolean> {
  if (kind === 'video') return (await requestThumbnail(address, 'video').thumbnail) !== null;
  try {
    await decodedPicture(address);
    return true;
  } catch {
    return false;
  }
}
