; half the speed from the parameter block (logical shift), then the action-set
; test when facing right, else the reach test at $00F628
        org     $00F60A
        move.l  (a3), d0                ; 00F60A
        lsr.l   #1, d0                  ; 00F60C
        move.l  d0, 80(a4)              ; 00F60E
        btst    #0, 49(a4)              ; 00F612
        beq.w   $00F628                 ; 00F618
        jsr     $01293A.l               ; 00F61C returns to 00F622
