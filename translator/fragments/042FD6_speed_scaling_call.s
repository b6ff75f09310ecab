; x speed scaled by its fraction, then the move goes on at $042FDC
        org     $042FD6
        jsr     $1A88C.l                  ; 042FD6
