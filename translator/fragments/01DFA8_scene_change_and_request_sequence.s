; scene change: obj_var_a := 9, layer and mode bits, the frame record counts
; A5+$5D2 down and then stops the auxiliary tasks; the request sequence after the
; task system reset
        org     $01DFA8
        move.w  #9, 210(a4)             ; 01DFA8
        ori.b   #$40, $2786(a5)         ; 01DFAE
        ori.b   #$20, $2784(a5)         ; 01DFB4
        move.l  #$0001DFC2, $500(a5)    ; 01DFBA
        subq.w  #1, $5D2(a5)            ; 01DFC2
        bmi.s   $01DFCA                 ; 01DFC6
        rts                             ; 01DFC8
        jsr     $006C70.l               ; 01DFCA
        move.l  #$0001B89E, $500(a5)    ; 01DFD0
        rts                             ; 01DFD8
        jsr     $002B54.l               ; 01DFDA task system reset
        move.w  #0, d0                  ; 01DFE0
        jsr     $6AA8.w                 ; 01DFE4
        move.w  #2, d0                  ; 01DFE8
        jsr     $6AA8.w                 ; 01DFEC
        move.w  #2, d0                  ; 01DFF0
        jsr     $6AA8.w                 ; 01DFF4
        move.w  #3, d0                  ; 01DFF8
        jsr     $6AA8.w                 ; 01DFFC
        move.w  #3, d0                  ; 01E000
        jsr     $6AA8.w                 ; 01E004
        move.w  #2, d0                  ; 01E008
        jsr     $6AA8.w                 ; 01E00C
        move.w  #2, d0                  ; 01E010
        jsr     $6AA8.w                 ; 01E014
        move.w  #2, d0                  ; 01E018
        jsr     $6AA8.w                 ; 01E01C
        move.w  #6, d0                  ; 01E020
        jsr     $6AA8.w                 ; 01E024
        move.w  #6, d0                  ; 01E028
        jsr     $6AA8.w                 ; 01E02C
