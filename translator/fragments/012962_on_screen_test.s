; on-screen test of the pixel x against the screen's left edge: -1 at 32 or
; less, -2 at 288 or more, else 0 (the long before it is the action bit set
; read by $012950)
        org     $012962
        .word   $0051                   ; 012962 action bit set (ori.w #$1000, (a1) when run)
        .word   $1000                   ; 012964
        move.l  24(a4), d0              ; 012966
        sub.l   $307E(a5), d0           ; 01296A
        swap    d0                      ; 01296E
        cmpi.w  #32, d0                 ; 012970
        bgt.s   $01297A                 ; 012974
        moveq   #-1, d0                 ; 012976
        rts                             ; 012978
        cmpi.w  #$0120, d0              ; 01297A
        blt.s   $012984                 ; 01297E
        moveq   #-2, d0                 ; 012980
        rts                             ; 012982
        moveq   #0, d0                  ; 012984
        rts                             ; 012986
