; Input set-up: kinds of the four input records cleared, record 1 of the
; three-byte kind when bit 2 of $300001 reads 0, output port cleared.
        org     $C18462
        lea     $10F300.l, a5           ; C18462
        lea     $C18402.l, a4           ; C18468
        lea     $380001.l, a2           ; C1846E
        moveq   #0, d0                  ; C18474
        clr.b   $A94(a5)                ; C18476
        clr.b   $A9A(a5)                ; C1847A
        clr.b   $AA0(a5)                ; C1847E
        clr.b   $AA6(a5)                ; C18482
        move.b  $300001.l, d0           ; C18486
        andi.b  #4, d0                  ; C1848C
        bne.s   $C18498                 ; C18490
        move.b  #3, $A94(a5)            ; C18492
        move.b  #0, (a2)                ; C18498
        rts                             ; C1849C
