; return of the sequence timer step on odd counts
        org     $000BE2
        rts                             ; 000BE2
