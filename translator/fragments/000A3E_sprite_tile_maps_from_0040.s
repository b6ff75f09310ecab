; tile maps of 18 sprites from VRAM $0040, the high byte of each tile word
; taken from the byte at $000115
        org     $000A3E
        move.w  #$40, d0                ; 000A3E
        move.b  $115.w, d2              ; 000A42
        lsl.w   #8, d2                  ; 000A46
        move.w  #$0F01, d1              ; 000A48
        bsr.w   $000E64                 ; 000A4C
