; at a scene count of 1 the record at +140 gets its speed, then 64 more
; frames; then the own speed stops, the record at +136 takes action
; variant 248, the next scene step and the task ends
        org     $061218
        cmpi.w  #1, $5D2(a5)            ; 061218
        beq.s   $061222                 ; 06121E
        rts                             ; 061220
        movea.l 140(a4), a0             ; 061222
        move.w  #1, 80(a0)              ; 061226 from $061228: ORI.B #$50,D1
        move.l  #$0001C000, 84(a0)      ; 06122C
        move.w  #64, 210(a4)            ; 061234
        move.l  #$00061240, (a4)        ; 06123A
        subq.w  #1, 210(a4)             ; 061240
        bmi.s   $061248                 ; 061244
        rts                             ; 061246
        movea.l 140(a4), a0             ; 061248
        clr.w   80(a4)                  ; 06124C
        clr.l   84(a4)                  ; 061250
        movea.l 136(a4), a0             ; 061254
        move.w  #248, 114(a0)           ; 061258
        move.l  #$0005DDD0, $500(a5)    ; 06125E next scene step
        jmp     $2C2C.w                 ; 061266 task free
