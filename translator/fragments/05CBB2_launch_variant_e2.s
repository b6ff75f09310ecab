; scene drifter launch: variant $E2, key $0200, palette component A5+$590,
; then the centre start of the second copy (tail $05BB8E)
        org     $05CBB2
        move.w  #$00E2, 114(a4)         ; 05CBB2
        move.w  #$0200, 44(a4)          ; 05CBB8
        move.b  $590(a5), 48(a4)        ; 05CBBE
        bra.w   $05D2D0                 ; 05CBC4
