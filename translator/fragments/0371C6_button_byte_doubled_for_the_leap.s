; after the motion record at $0371B2: the button byte 125 of A3 doubled into byte 121,
; then back to the leap start at $035A34
        org     $0371C6
        move.b  125(a3), d0             ; 0371C6
        add.b   d0, d0                  ; 0371CA
        move.b  d0, 121(a3)             ; 0371CC
        bra.w   $035A34                 ; 0371D0 its offset word reads as ASR.W D4,D2 from $0371D2
