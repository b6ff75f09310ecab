; Character count over contiguous words (loop head $C145B0): high byte,
; then low byte, until a zero byte or the budget in D7 runs out.
        org     $C145A8
        swap    d7                      ; C145A8
        moveq   #0, d3                  ; C145AA
        move.w  $A08(a5), d7            ; C145AC budget
        move.b  d0, $300001.l           ; C145B0 watchdog
        move.w  0(a1,d3.w), d1          ; C145B6
        move.w  d1, d0                  ; C145BA
        lsr.w   #8, d0                  ; C145BC
        beq.s   $C145D4                 ; C145BE
        addq.w  #1, d3                  ; C145C0
        dbra    d7, $C145CA             ; C145C2
        swap    d7                      ; C145C6
        rts                             ; C145C8
        move.b  d1, d0                  ; C145CA
        beq.s   $C145D4                 ; C145CC
        addq.w  #1, d3                  ; C145CE
        dbra    d7, $C145B0             ; C145D0
        swap    d7                      ; C145D4
        rts                             ; C145D6
