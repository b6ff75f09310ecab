; the slowed speed stored; on odd counts the vertical step, then animate and display
        org     $02561A
        move.l  d0, 80(a4)              ; 02561A
        btst    #0, 213(a4)             ; 02561E
        bne.s   $025628                 ; 025624
        rts                             ; 025626
        jsr     $2F34.w                 ; 025628
        jsr     $4D50.w                 ; 02562C
        jmp     $5152.w                 ; 025630
