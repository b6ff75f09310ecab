; Z set: request $008F; Z clear: jump through the table at $010D9C by the
; four direction bits of the side input
        org     $00EE32
        beq.w   $00EF6E                 ; 00EE32
        moveq   #0, d0                  ; 00EE36
        move.b  (a6), d0                ; 00EE38
        andi.b  #$0F, d0                ; 00EE3A direction bits
        add.w   d0, d0                  ; 00EE3E
        add.w   d0, d0                  ; 00EE40
        lea     $010D9C(pc), a0         ; 00EE42 jump table
        nop                             ; 00EE46
        movea.l 0(a0,d0.w), a0          ; 00EE48
        jmp     (a0)                    ; 00EE4C
