; fade-out step: the fade amount +1 becomes the darkening of the list at
; $06243C; then the frame countdown in word +212, and when it runs out the
; shared tail at $061F62 (bit 0 of the eight auxiliary task flags, handler
; $062162, return)
        org     $062078
        addq.w  #1, 210(a4)             ; 062078
        move.w  210(a4), $5928(a5)      ; 06207C fade level
        lea     $06243C(pc), a0         ; 062082
        jsr     $4478.w                 ; 062086 faded palettes
        subq.w  #1, 212(a4)             ; 06208A frame countdown
        bmi.s   $062092                 ; 06208E
        rts                             ; 062090
        jmp     $061F62(pc)             ; 062092 mark the auxiliary tasks, handler $062162
