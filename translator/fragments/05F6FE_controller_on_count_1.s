; scene controller: on the member count 1 the scene goes on at $05DDD0 and
; the two records kept at +136 and +140 are launched (x speeds -1.125 and
; +0.75); then a 31-frame count (state $05F734)
        org     $05F6FE
        cmpi.w  #1, $5D2(a5)            ; 05F6FE member count
        beq.s   $05F708                 ; 05F704
        rts                             ; 05F706
        move.l  #$0005DDD0, $500(a5)    ; 05F708 next scene step
        move.l  #$0005F734, (a4)        ; 05F710
        movea.l 136(a4), a0             ; 05F716
        move.l  #$FFFEE000, 80(a0)      ; 05F71A
        movea.l 140(a4), a0             ; 05F722
        move.l  #$0000C000, 80(a0)      ; 05F726
        move.w  #$001F, 210(a4)         ; 05F72E
