; range class: D3's high word halved, counted against a row of four thresholds
; of $025FD8 (other record at most 4 pixels a frame) or $02604C
        org     $025F98
        swap    d3                      ; 025F98
        lea     $02604C(pc), a0         ; 025F9A
        move.w  80(a3), d0              ; 025F9E
        bpl.s   $025FA6                 ; 025FA2
        neg.w   d0                      ; 025FA4
        cmpi.w  #4, d0                  ; 025FA6
        bgt.s   $025FB0                 ; 025FAA
        lea     $025FD8(pc), a0         ; 025FAC
        adda.w  386(a4), a0             ; 025FB0
        lsr.w   #1, d3                  ; 025FB4
        moveq   #0, d0                  ; 025FB6
        cmp.b   (a0)+, d3               ; 025FB8
        bcs.s   $025FD0                 ; 025FBA
        addq.w  #1, d0                  ; 025FBC
        cmp.b   (a0)+, d3               ; 025FBE
        bcs.s   $025FD0                 ; 025FC0
        addq.w  #1, d0                  ; 025FC2
        cmp.b   (a0)+, d3               ; 025FC4
        bcs.s   $025FD0                 ; 025FC6
        addq.w  #1, d0                  ; 025FC8
        cmp.b   (a0)+, d3               ; 025FCA
        bcs.s   $025FD0                 ; 025FCC
        addq.w  #1, d0                  ; 025FCE
        move.b  d0, $6826(a5)           ; 025FD0
        rts                             ; 025FD4
        filler  2                       ; 025FD6
