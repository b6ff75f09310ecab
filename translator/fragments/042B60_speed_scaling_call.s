; x speed scaled by its fraction, then the move goes on at $042B66
        org     $042B60
        jsr     $1A88C.l                  ; 042B60
