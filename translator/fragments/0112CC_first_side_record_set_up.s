; side records: the second one's side byte gets bit 0, then the first record's
; attribute pointer and its other record, and the record set-up
        org     $0112CC
        ori.b   #1, $470(a5)            ; 0112CC
        lea     $100(a5), a4            ; 0112D2
        move.l  #$0010E2C2, 422(a4)     ; 0112D6
        move.l  #$00108300, 182(a4)     ; 0112DE
        bsr.w   $01138A                 ; 0112E6
