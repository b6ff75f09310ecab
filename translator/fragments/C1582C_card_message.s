; Memory-card error message: result codes from $81 on pick a message block
; from the table at $C15818.
        org     $C1582C
        subi.b  #$81, d0                ; C1582C
        bmi.s   $C15864                 ; C15830
        andi.w  #$FF, d0                ; C15832
        add.w   d0, d0                  ; C15836
        add.w   d0, d0                  ; C15838
        movea.l $C15818(pc,d0.w), a2    ; C1583A message block
        bsr.w   $C13A3C                 ; C1583E clear the fix layer
