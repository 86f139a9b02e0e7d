// The small picture a card or tile shows for a library file while it is mounted: a picture's
// thumbnail (its own address until the thumbnail is ready), a video's poster frame (null until
// it is drawn, or when the video shows none). A tile that unmounts leaves the poster queue.
import { useEffect, useState } from 'react';
import { pictureThumbnail, requestPosterFrame } from './mediaThumbnails';

export function useMediaThumbnail(address: string, kind: 'image' | 'video'): string | null {
  const [made, setMade] = useState<{ address: string; thumbnail: string | null } | null>(null);
  useEffect(() => {
    let live = true;
    if (kind === 'image') {
      void pictureThumbnail(address).then((thumbnail) => live && setMade({ address, thumbnail }));
      return () => void (live = false);
    }
    const request = requestPosterFrame(address);
    void request.poster.then((thumbnail) => live && setMade({ address, thumbnail }));
    return () => {
      live = false;
      request.cancel();
    };
  }, [address, kind]);
  if (made?.address === address) return made.thumbnail;
  return kind === 'image' ? address : null;
}
