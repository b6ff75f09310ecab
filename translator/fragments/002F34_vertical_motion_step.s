; vertical motion step: height speed lowered by the gravity (D1 = -1 once it is
; negative), height += speed; landed (height 0 or below): D0 = D1 = 0 and the
; height cleared; still above the ground: D0 = -1
        org     $002F34
        move.l  88(a4), d0              ; 002F34 height speed
        move.l  92(a4), d2              ; 002F38 gravity
        moveq   #1, d1                  ; 002F3C
        sub.l   d2, 88(a4)              ; 002F3E
        bpl.s   $002F46                 ; 002F42
        moveq   #-1, d1                 ; 002F44
        add.l   d0, 32(a4)              ; 002F46
        beq.s   $002F4E                 ; 002F4A
        bpl.s   $002F58                 ; 002F4C
        moveq   #0, d0                  ; 002F4E landed
        moveq   #0, d1                  ; 002F50
        move.l  d0, 32(a4)              ; 002F52
        rts                             ; 002F56
        moveq   #-1, d0                 ; 002F58 in the air
        rts                             ; 002F5A
