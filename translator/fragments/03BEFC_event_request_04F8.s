; frame event: request $04F8 (code from $03BF04 on); else the hold test at $03BF58
        org     $03BEFC
        tst.b   125(a4)                 ; 03BEFC
        bpl.w   $03BF58                 ; 03BF00
        andi.b  #$7F, 125(a4)           ; 03BF04
        move.w  #$04F8, d0              ; 03BF0A
        jsr     $6AA8.w                 ; 03BF0E
