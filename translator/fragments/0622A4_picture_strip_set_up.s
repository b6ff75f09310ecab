; Set-up of a 19-sprite picture strip: action word $0E80, frame count 4,
; palette index $13 facing 0, then the shared call at $0622FC.
        org     $0622A4
        move.w  #$0E80, d0              ; 0622A4
        move.w  #4, 210(a4)             ; 0622A8
        move.w  #$1300, 48(a4)          ; 0622AE
        bra.s   $0622FC                 ; 0622B4
