// Small pictures of the library's files for cards and tiles. Files reach the page only as
// media-server addresses; what is kept in script memory is the small JPEG drawn from them.
//
// Pictures: drawn 320 pixels wide at their own aspect (16:9 when unknown), JPEG at 0.65; on
// any failure the picture's own address stands in. Videos: a poster frame drawn the same way
// from one shared hidden <video preload="metadata">, one address after another, so a grid of
// fifty clips never opens fifty decoders; the element is emptied after each frame. Callers ask
// only for tiles in view and cancel what scrolled away. Each kind keeps at most 40 results,
// dropping the one made first.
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

/** The thumbnail of a picture, or the address itself when it cannot be made. */
export async function pictureThumbnail(address: string): Promise<string> {
  const known = pictures.get(address);
  if (known) return known;
  try {
    const image = await decodedPicture(address);
    const small = drawSmall(image, image.naturalWidth, image.naturalHeight);
    pictures.set(address, small);
    return small;
  } catch {
    return address;
  }
}

interface PosterJob {
  address: string;
  resolve(poster: string | null): void;
  cancelled: boolean;
}

const queue: PosterJob[] = [];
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

async function drain(): Promise<void> {
  if (busy) return;
  busy = true;
  try {
    for (let job = queue.shift(); job; job = queue.shift()) {
      if (job.cancelled) continue;
      const known = posters.get(job.address);
      const poster = known ?? (await firstFrame(sharedPlayer(), job.address));
      if (poster && !known) posters.set(job.address, poster);
      job.resolve(poster);
    }
  } finally {
    busy = false;
  }
}

export interface PosterRequest {
  /** The poster, or null when the video shows no frame. */
  poster: Promise<string | null>;
  /** Leaves the queue (a tile scrolled out of view); the promise then never settles. */
  cancel(): void;
}

/** Queues the first frame of a video. */
export function requestPosterFrame(address: string): PosterRequest {
  const known = posters.get(address);
  if (known) return { poster: Promise.resolve(known), cancel: () => {} };
  let job!: PosterJob;
  const poster = new Promise<string | null>((resolve) => {
    job = { address, resolve, cancelled: false };
  });
  queue.push(job);
  void drain();
  return { poster, cancel: () => void (job.cancelled = true) };
}

/** Whether the page can show the file: a picture decodes, a video gives a first frame in time. */
export async function canShowMedia(address: string, kind: 'image' | 'video'): Promise<boolean> {
  if (kind === 'video') return (await requestPosterFrame(address).poster) !== null;
  try {
    await decodedPicture(address);
    return true;
  } catch {
    return false;
  }
}
