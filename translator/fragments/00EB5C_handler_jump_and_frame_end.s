; jump through the record's handler; display request at the end of a
; frame; the animation step and the hit reaction of the frame tail
        org     $00EB5C
        movea.l (a4), a0                ; 00EB5C
        jmp     (a0)                    ; 00EB5E
        jmp     $5152.l                 ; 00EB60
        jsr     $4D50.l                 ; 00EB66
        jsr     $00011A54.l             ; 00EB6C
