; seized: bytes +172/+173 := 2/28, the holder in +178, the handler exchanged
; with the one kept at +174, then the hit reaction of the frame tail
        org     $01AEFE
        move.b  #2, 172(a4)             ; 01AEFE
        move.b  #28, 173(a4)            ; 01AF04
        move.l  a0, 178(a4)             ; 01AF0A holder
        move.l  (a4), d0                ; 01AF0E
        move.l  174(a4), (a4)           ; 01AF10 kept handler in
        move.l  d0, 174(a4)             ; 01AF14 current one kept
        bra.w   $01A656                 ; 01AF18
