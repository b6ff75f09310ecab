; landing pose: once the animation holds, attribute 46 looked up, word +246 :=
; $83 and the variant in word +216
        org     $03EAEE
        jsr     $1AD88.l                ; 03EAEE
        tst.b   124(a4)                 ; 03EAF4 hold bit
        bpl.w   $03DD9A                 ; 03EAF8 frame tail
        move.b  #46, 239(a4)            ; 03EAFC attribute index
        jsr     $12CB0.l                ; 03EB02 attribute lookup
        move.w  #$0083, 246(a4)         ; 03EB08
        move.w  216(a4), 114(a4)        ; 03EB0E variant
        jsr     $4D50.l                 ; 03EB14 animation step
