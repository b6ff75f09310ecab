; countdown drawn each frame; when it runs out the active bit 0 is cleared and
; the task counts itself in the group
        org     $01E338
        subq.w  #1, 210(a4)             ; 01E338
        bpl.w   $01B85E                 ; 01E33C draw tail
        andi.b  #$FE, 144(a4)           ; 01E340
        move.l  #$0001E34C, (a4)        ; 01E346
