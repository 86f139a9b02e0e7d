// The small picture a card or tile shows for a library file while it is mounted: a picture's
// thumbnail (its own address until the thumbnail is ready), a video's poster frame (null until
// it is drawn, or when the video shows none). A tile that unmounts leaves the queue.
import { useEffect, useState } from 'react';
import { requestThumbnail } from './mediaThumbnails';

export function useMediaThumbnail(address: string, kind: 'image' | 'video'): string | null {
  const [made, setMade] = useState<{ address: string; thumbnail: string | null } | null>(null);
  useEffect(() => {
    let live = true;
    const request = requestThumbnail(address, kind);
    void request.thumbnail.then((thumbnail) => live && setMade({ address, thumbnail }));
    return () => {
      live = false;
      request.cancel();
    };
  }, [address, kind]);
  // A picture shows itself until (or when no) thumbnail is made.
  const thumbnail = made?.address === address ? made.thumbnail : null;
  return thumbnail ?? (kind === 'image' ? address : null);
}
