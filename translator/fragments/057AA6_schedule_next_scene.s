; next scene $057AD4 after a wait of 180 frames (90 after the status-port
; text or in play mode 5), counted by the scene wait $0025EA
        org     $057AA6
        move.l  #$00057AD4, $536(a5)    ; 057AA6
        move.w  #180, $5D2(a5)          ; 057AAE
        cmpi.b  #$FE, $5D1(a5)          ; 057AB4
        beq.s   $057AC4                 ; 057ABA
        cmpi.b  #5, $2842(a5)           ; 057ABC
        bne.s   $057ACA                 ; 057AC2
        move.w  #90, $5D2(a5)           ; 057AC4
        move.l  #$000025EA, $500(a5)    ; 057ACA scene wait
        rts                             ; 057AD2
