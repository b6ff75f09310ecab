; Closing return of the palette upload.
        org     $0095EC
        rts                             ; 0095EC
