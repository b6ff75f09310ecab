; Round restart: the side words copied, bits 3-4 of A5+$283B cleared, both
; side records back to the handler $01EBC6, ten frames of count-down in
; A5+$5D4 and the frame record on to the count-down at $01EF56.
        org     $01EF26
        move.w  $170(a5), $258(a5)      ; 01EF26
        move.w  $370(a5), $458(a5)      ; 01EF2C
        andi.b  #$E7, $283B(a5)         ; 01EF32
        move.l  #$0001EBC6, $100(a5)    ; 01EF38
        move.l  #$0001EBC6, $300(a5)    ; 01EF40
        move.w  #10, $5D4(a5)           ; 01EF48
        move.l  #$0001EF56, $500(a5)    ; 01EF4E
