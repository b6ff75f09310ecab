; direction dispatch: on Z clear back to the input hand-over at $00F954;
; else a jump through the direction table at $01102C by the low four bits
; of the side input byte
        org     $00FFDA
        bne.w   $00F954                 ; 00FFDA
        moveq   #0, d0                  ; 00FFDE
        move.b  (a6), d0                ; 00FFE0
        andi.b  #$0F, d0                ; 00FFE2
        add.w   d0, d0                  ; 00FFE6
        add.w   d0, d0                  ; 00FFE8
        lea     $01102C.l, a0           ; 00FFEA
        movea.l 0(a0,d0.w), a0          ; 00FFF0
        jmp     (a0)                    ; 00FFF4
