; the frame counter and a seed word kept on the stack round the clear of the
; first 256 bytes of work RAM
        org     $008F86
        move.l  -$7F6C(a5), -(a7)       ; 008F86 frame counter
        move.w  -$7F68(a5), -(a7)       ; 008F8A seed word
        jsr     $002C94.l               ; 008F8E clear $100000-$1000FF
