; table of longs $0028xxxx in the banked window, read as code by the
; routines entered in it. From an address that is a multiple of 4 the
; words decode as ORI.B #n, 40(a0) (opcode $0028, the next low word as the
; immediate, the next $0028 as the displacement); from the other
; addresses the low words decode on their own: BRA.S ($60xx), BSR.S
; ($61xx), Bcc.S ($62xx-$6Fxx), MOVEQ to d0 or d1 ($70xx, $72xx) and
; illegal words ($71xx, $73xx). The low words ascend with the address.
; Each line gives one word and what it decodes as when execution starts
; there.
        org     $28884E
        .word   $610C                   ; 28884E bsr.s $28885C
        .word   $0028                   ; 288850 ori.b #$18, 40(a0)
        .word   $6118                   ; 288852 bsr.s $28886C
        .word   $0028                   ; 288854 ori.b #$1E, 40(a0)
        .word   $611E                   ; 288856 bsr.s $288876
        .word   $0028                   ; 288858 ori.b #$24, 40(a0)
        .word   $6124                   ; 28885A bsr.s $288880
        .word   $0028                   ; 28885C ori.b #$2A, 40(a0)
        .word   $612A                   ; 28885E bsr.s $28888A
        .word   $0028                   ; 288860 ori.b #$30, 40(a0)
        .word   $6130                   ; 288862 bsr.s $288894
        .word   $0028                   ; 288864 ori.b #$3C, 40(a0)
        .word   $613C                   ; 288866 bsr.s $2888A4
        .word   $0028                   ; 288868 ori.b #$48, 40(a0)
        .word   $6148                   ; 28886A bsr.s $2888B4
        .word   $0028                   ; 28886C ori.b #$52, 40(a0)
        .word   $6152                   ; 28886E bsr.s $2888C2
        .word   $0028                   ; 288870 ori.b #$5E, 40(a0)
        .word   $615E                   ; 288872 bsr.s $2888D2
        .word   $0028                   ; 288874 ori.b #$6A, 40(a0)
        .word   $616A                   ; 288876 bsr.s $2888E2
        .word   $0028                   ; 288878 ori.b #$9C, 40(a0)
        .word   $619C                   ; 28887A bsr.s $288818
        .word   $0028                   ; 28887C ori.b #$CE, 40(a0)
        .word   $61CE                   ; 28887E bsr.s $28884E
        .word   $0028                   ; 288880 ori.b #$DA, 40(a0)
        .word   $61DA                   ; 288882 bsr.s $28885E
        .word   $0028                   ; 288884 ori.b #$E6, 40(a0)
        .word   $61E6                   ; 288886 bsr.s $28886E
        .word   $0028                   ; 288888 ori.b #$F2, 40(a0)
        .word   $61F2                   ; 28888A bsr.s $28887E
        .word   $0028                   ; 28888C ori.b #$FE, 40(a0)
        .word   $61FE                   ; 28888E bsr.s $28888E
        .word   $0028                   ; 288890 ori.b #$04, 40(a0)
        .word   $6204                   ; 288892 bhi.s $288898
        .word   $0028                   ; 288894 ori.b #$06, 40(a0)
        .word   $6206                   ; 288896 bhi.s $28889E
        .word   $0028                   ; 288898 ori.b #$08, 40(a0)
        .word   $6208                   ; 28889A bhi.s $2888A4
        .word   $0028                   ; 28889C ori.b #$0C, 40(a0)
        .word   $620C                   ; 28889E bhi.s $2888AC
        .word   $0028                   ; 2888A0 ori.b #$0E, 40(a0)
        .word   $620E                   ; 2888A2 bhi.s $2888B2
        .word   $0028                   ; 2888A4 ori.b #$5C, 40(a0)
        .word   $625C                   ; 2888A6 bhi.s $288904
        .word   $0028                   ; 2888A8 ori.b #$68, 40(a0)
        .word   $6268                   ; 2888AA bhi.s $288914
        .word   $0028                   ; 2888AC ori.b #$6C, 40(a0)
        .word   $626C                   ; 2888AE bhi.s $28891C
        .word   $0028                   ; 2888B0 ori.b #$9A, 40(a0)
        .word   $629A                   ; 2888B2 bhi.s $28884E
        .word   $0028                   ; 2888B4 ori.b #$C4, 40(a0)
        .word   $62C4                   ; 2888B6 bhi.s $28887C
        .word   $0028                   ; 2888B8 ori.b #$CA, 40(a0)
        .word   $62CA                   ; 2888BA bhi.s $288886
        .word   $0028                   ; 2888BC ori.b #$E4, 40(a0)
        .word   $62E4                   ; 2888BE bhi.s $2888A4
        .word   $0028                   ; 2888C0 ori.b #$F2, 40(a0)
        .word   $62F2                   ; 2888C2 bhi.s $2888B6
        .word   $0028                   ; 2888C4 ori.b #$8A, 40(a0)
        .word   $638A                   ; 2888C6 bls.s $288852
        .word   $0028                   ; 2888C8 ori.b #$98, 40(a0)
        .word   $6398                   ; 2888CA bls.s $288864
        .word   $0028                   ; 2888CC ori.b #$A4, 40(a0)
        .word   $63A4                   ; 2888CE bls.s $288874
        .word   $0028                   ; 2888D0 ori.b #$D0, 40(a0)
        .word   $63D0                   ; 2888D2 bls.s $2888A4
        .word   $0028                   ; 2888D4 ori.b #$DC, 40(a0)
        .word   $63DC                   ; 2888D6 bls.s $2888B4
        .word   $0028                   ; 2888D8 ori.b #$DE, 40(a0)
        .word   $63DE                   ; 2888DA bls.s $2888BA
        .word   $0028                   ; 2888DC ori.b #$FA, 40(a0)
        .word   $63FA                   ; 2888DE bls.s $2888DA
        .word   $0028                   ; 2888E0 ori.b #$02, 40(a0)
        .word   $6402                   ; 2888E2 bcc.s $2888E6
        .word   $0028                   ; 2888E4 ori.b #$04, 40(a0)
        .word   $6404                   ; 2888E6 bcc.s $2888EC
        .word   $0028                   ; 2888E8 ori.b #$06, 40(a0)
        .word   $6406                   ; 2888EA bcc.s $2888F2
        .word   $0028                   ; 2888EC ori.b #$08, 40(a0)
        .word   $6408                   ; 2888EE bcc.s $2888F8
        .word   $0028                   ; 2888F0 ori.b #$0A, 40(a0)
        .word   $640A                   ; 2888F2 bcc.s $2888FE
        .word   $0028                   ; 2888F4 ori.b #$0C, 40(a0)
        .word   $640C                   ; 2888F6 bcc.s $288904
        .word   $0028                   ; 2888F8 ori.b #$0E, 40(a0)
        .word   $640E                   ; 2888FA bcc.s $28890A
        .word   $0028                   ; 2888FC ori.b #$20, 40(a0)
        .word   $6420                   ; 2888FE bcc.s $288920
        .word   $0028                   ; 288900 ori.b #$80, 40(a0)
        .word   $6480                   ; 288902 bcc.s $288884
        .word   $0028                   ; 288904 ori.b #$8C, 40(a0)
        .word   $648C                   ; 288906 bcc.s $288894
        .word   $0028                   ; 288908 ori.b #$CA, 40(a0)
        .word   $64CA                   ; 28890A bcc.s $2888D6
        .word   $0028                   ; 28890C ori.b #$D6, 40(a0)
        .word   $64D6                   ; 28890E bcc.s $2888E6
        .word   $0028                   ; 288910 ori.b #$38, 40(a0)
        .word   $6538                   ; 288912 bcs.s $28894C
        .word   $0028                   ; 288914 ori.b #$62, 40(a0)
        .word   $6562                   ; 288916 bcs.s $28897A
        .word   $0028                   ; 288918 ori.b #$6E, 40(a0)
        .word   $656E                   ; 28891A bcs.s $28898A
        .word   $0028                   ; 28891C ori.b #$7A, 40(a0)
        .word   $657A                   ; 28891E bcs.s $28899A
        .word   $0028                   ; 288920 ori.b #$A0, 40(a0)
        .word   $65A0                   ; 288922 bcs.s $2888C4
        .word   $0028                   ; 288924 ori.b #$A2, 40(a0)
        .word   $65A2                   ; 288926 bcs.s $2888CA
        .word   $0028                   ; 288928 ori.b #$D4, 40(a0)
        .word   $65D4                   ; 28892A bcs.s $288900
        .word   $0028                   ; 28892C ori.b #$E0, 40(a0)
        .word   $65E0                   ; 28892E bcs.s $288910
        .word   $0028                   ; 288930 ori.b #$EC, 40(a0)
        .word   $65EC                   ; 288932 bcs.s $288920
        .word   $0028                   ; 288934 ori.b #$F8, 40(a0)
        .word   $65F8                   ; 288936 bcs.s $288930
        .word   $0028                   ; 288938 ori.b #$3E, 40(a0)
        .word   $663E                   ; 28893A bne.s $28897A
        .word   $0028                   ; 28893C ori.b #$40, 40(a0)
        .word   $6640                   ; 28893E bne.s $288980
        .word   $0028                   ; 288940 ori.b #$48, 40(a0)
        .word   $6648                   ; 288942 bne.s $28898C
        .word   $0028                   ; 288944 ori.b #$52, 40(a0)
        .word   $6652                   ; 288946 bne.s $28899A
        .word   $0028                   ; 288948 ori.b #$54, 40(a0)
        .word   $6654                   ; 28894A bne.s $2889A0
        .word   $0028                   ; 28894C ori.b #$56, 40(a0)
        .word   $6656                   ; 28894E bne.s $2889A6
        .word   $0028                   ; 288950 ori.b #$58, 40(a0)
        .word   $6658                   ; 288952 bne.s $2889AC
        .word   $0028                   ; 288954 ori.b #$5A, 40(a0)
        .word   $665A                   ; 288956 bne.s $2889B2
        .word   $0028                   ; 288958 ori.b #$5C, 40(a0)
        .word   $665C                   ; 28895A bne.s $2889B8
        .word   $0028                   ; 28895C ori.b #$5E, 40(a0)
        .word   $665E                   ; 28895E bne.s $2889BE
        .word   $0028                   ; 288960 ori.b #$68, 40(a0)
        .word   $6668                   ; 288962 bne.s $2889CC
        .word   $0028                   ; 288964 ori.b #$74, 40(a0)
        .word   $6674                   ; 288966 bne.s $2889DC
        .word   $0028                   ; 288968 ori.b #$76, 40(a0)
        .word   $6676                   ; 28896A bne.s $2889E2
        .word   $0028                   ; 28896C ori.b #$86, 40(a0)
        .word   $6686                   ; 28896E bne.s $2888F6
        .word   $0028                   ; 288970 ori.b #$8A, 40(a0)
        .word   $668A                   ; 288972 bne.s $2888FE
        .word   $0028                   ; 288974 ori.b #$9E, 40(a0)
        .word   $669E                   ; 288976 bne.s $288916
        .word   $0028                   ; 288978 ori.b #$AE, 40(a0)
        .word   $66AE                   ; 28897A bne.s $28892A
        .word   $0028                   ; 28897C ori.b #$B4, 40(a0)
        .word   $66B4                   ; 28897E bne.s $288934
        .word   $0028                   ; 288980 ori.b #$B6, 40(a0)
        .word   $66B6                   ; 288982 bne.s $28893A
        .word   $0028                   ; 288984 ori.b #$C8, 40(a0)
        .word   $66C8                   ; 288986 bne.s $288950
        .word   $0028                   ; 288988 ori.b #$DA, 40(a0)
        .word   $66DA                   ; 28898A bne.s $288966
        .word   $0028                   ; 28898C ori.b #$EC, 40(a0)
        .word   $66EC                   ; 28898E bne.s $28897C
        .word   $0028                   ; 288990 ori.b #$F8, 40(a0)
        .word   $66F8                   ; 288992 bne.s $28898C
        .word   $0028                   ; 288994 ori.b #$1A, 40(a0)
        .word   $671A                   ; 288996 beq.s $2889B2
        .word   $0028                   ; 288998 ori.b #$54, 40(a0)
        .word   $6754                   ; 28899A beq.s $2889F0
        .word   $0028                   ; 28899C ori.b #$56, 40(a0)
        .word   $6756                   ; 28899E beq.s $2889F6
        .word   $0028                   ; 2889A0 ori.b #$58, 40(a0)
        .word   $6758                   ; 2889A2 beq.s $2889FC
        .word   $0028                   ; 2889A4 ori.b #$5A, 40(a0)
        .word   $675A                   ; 2889A6 beq.s $288A02
        .word   $0028                   ; 2889A8 ori.b #$5C, 40(a0)
        .word   $675C                   ; 2889AA beq.s $288A08
        .word   $0028                   ; 2889AC ori.b #$5E, 40(a0)
        .word   $675E                   ; 2889AE beq.s $288A0E
        .word   $0028                   ; 2889B0 ori.b #$60, 40(a0)
        .word   $6760                   ; 2889B2 beq.s $288A14
        .word   $0028                   ; 2889B4 ori.b #$62, 40(a0)
        .word   $6762                   ; 2889B6 beq.s $288A1A
        .word   $0028                   ; 2889B8 ori.b #$64, 40(a0)
        .word   $6764                   ; 2889BA beq.s $288A20
        .word   $0028                   ; 2889BC ori.b #$66, 40(a0)
        .word   $6766                   ; 2889BE beq.s $288A26
        .word   $0028                   ; 2889C0 ori.b #$88, 40(a0)
        .word   $6788                   ; 2889C2 beq.s $28894C
        .word   $0028                   ; 2889C4 ori.b #$8A, 40(a0)
        .word   $678A                   ; 2889C6 beq.s $288952
        .word   $0028                   ; 2889C8 ori.b #$90, 40(a0)
        .word   $6790                   ; 2889CA beq.s $28895C
        .word   $0028                   ; 2889CC ori.b #$9A, 40(a0)
        .word   $679A                   ; 2889CE beq.s $28896A
        .word   $0028                   ; 2889D0 ori.b #$A2, 40(a0)
        .word   $67A2                   ; 2889D2 beq.s $288976
        .word   $0028                   ; 2889D4 ori.b #$A4, 40(a0)
        .word   $67A4                   ; 2889D6 beq.s $28897C
        .word   $0028                   ; 2889D8 ori.b #$AA, 40(a0)
        .word   $67AA                   ; 2889DA beq.s $288986
        .word   $0028                   ; 2889DC ori.b #$C2, 40(a0)
        .word   $67C2                   ; 2889DE beq.s $2889A2
        .word   $0028                   ; 2889E0 ori.b #$FA, 40(a0)
        .word   $67FA                   ; 2889E2 beq.s $2889DE
        .word   $0028                   ; 2889E4 ori.b #$48, 40(a0)
        .word   $6848                   ; 2889E6 bvc.s $288A30
        .word   $0028                   ; 2889E8 ori.b #$4A, 40(a0)
        .word   $684A                   ; 2889EA bvc.s $288A36
        .word   $0028                   ; 2889EC ori.b #$4E, 40(a0)
        .word   $684E                   ; 2889EE bvc.s $288A3E
        .word   $0028                   ; 2889F0 ori.b #$50, 40(a0)
        .word   $6850                   ; 2889F2 bvc.s $288A44
        .word   $0028                   ; 2889F4 ori.b #$52, 40(a0)
        .word   $6852                   ; 2889F6 bvc.s $288A4A
        .word   $0028                   ; 2889F8 ori.b #$54, 40(a0)
        .word   $6854                   ; 2889FA bvc.s $288A50
        .word   $0028                   ; 2889FC ori.b #$56, 40(a0)
        .word   $6856                   ; 2889FE bvc.s $288A56
        .word   $0028                   ; 288A00 ori.b #$58, 40(a0)
        .word   $6858                   ; 288A02 bvc.s $288A5C
        .word   $0028                   ; 288A04 ori.b #$5A, 40(a0)
        .word   $685A                   ; 288A06 bvc.s $288A62
        .word   $0028                   ; 288A08 ori.b #$68, 40(a0)
        .word   $6868                   ; 288A0A bvc.s $288A74
        .word   $0028                   ; 288A0C ori.b #$74, 40(a0)
        .word   $6874                   ; 288A0E bvc.s $288A84
        .word   $0028                   ; 288A10 ori.b #$78, 40(a0)
        .word   $6878                   ; 288A12 bvc.s $288A8C
        .word   $0028                   ; 288A14 ori.b #$7A, 40(a0)
        .word   $687A                   ; 288A16 bvc.s $288A92
        .word   $0028                   ; 288A18 ori.b #$7C, 40(a0)
        .word   $687C                   ; 288A1A bvc.s $288A98
        .word   $0028                   ; 288A1C ori.b #$7E, 40(a0)
        .word   $687E                   ; 288A1E bvc.s $288A9E
        .word   $0028                   ; 288A20 ori.b #$90, 40(a0)
        .word   $6890                   ; 288A22 bvc.s $2889B4
        .word   $0028                   ; 288A24 ori.b #$9C, 40(a0)
        .word   $689C                   ; 288A26 bvc.s $2889C4
        .word   $0028                   ; 288A28 ori.b #$A4, 40(a0)
        .word   $68A4                   ; 288A2A bvc.s $2889D0
        .word   $0028                   ; 288A2C ori.b #$A6, 40(a0)
        .word   $68A6                   ; 288A2E bvc.s $2889D6
        .word   $0028                   ; 288A30 ori.b #$AC, 40(a0)
        .word   $68AC                   ; 288A32 bvc.s $2889E0
        .word   $0028                   ; 288A34 ori.b #$B0, 40(a0)
        .word   $68B0                   ; 288A36 bvc.s $2889E8
        .word   $0028                   ; 288A38 ori.b #$B4, 40(a0)
        .word   $68B4                   ; 288A3A bvc.s $2889F0
        .word   $0028                   ; 288A3C ori.b #$C2, 40(a0)
        .word   $68C2                   ; 288A3E bvc.s $288A02
        .word   $0028                   ; 288A40 ori.b #$C6, 40(a0)
        .word   $68C6                   ; 288A42 bvc.s $288A0A
        .word   $0028                   ; 288A44 ori.b #$CA, 40(a0)
        .word   $68CA                   ; 288A46 bvc.s $288A12
        .word   $0028                   ; 288A48 ori.b #$D6, 40(a0)
        .word   $69D6                   ; 288A4A bvs.s $288A22
        .word   $0028                   ; 288A4C ori.b #$E0, 40(a0)
        .word   $6CE0                   ; 288A4E bge.s $288A30
        .word   $0028                   ; 288A50 ori.b #$EE, 40(a0)
        .word   $6CEE                   ; 288A52 bge.s $288A42
        .word   $0028                   ; 288A54 ori.b #$F8, 40(a0)
        .word   $6CF8                   ; 288A56 bge.s $288A50
        .word   $0028                   ; 288A58 ori.b #$94, 40(a0)
        .word   $6D94                   ; 288A5A blt.s $2889F0
        .word   $0028                   ; 288A5C ori.b #$A0, 40(a0)
        .word   $6DA0                   ; 288A5E blt.s $288A00
        .word   $0028                   ; 288A60 ori.b #$AC, 40(a0)
        .word   $6DAC                   ; 288A62 blt.s $288A10
        .word   $0028                   ; 288A64 ori.b #$B8, 40(a0)
        .word   $6DB8                   ; 288A66 blt.s $288A20
        .word   $0028                   ; 288A68 ori.b #$C6, 40(a0)
        .word   $6DC6                   ; 288A6A blt.s $288A32
        .word   $0028                   ; 288A6C ori.b #$C8, 40(a0)
        .word   $6DC8                   ; 288A6E blt.s $288A38
        .word   $0028                   ; 288A70 ori.b #$CA, 40(a0)
        .word   $6DCA                   ; 288A72 blt.s $288A3E
        .word   $0028                   ; 288A74 ori.b #$D4, 40(a0)
        .word   $6DD4                   ; 288A76 blt.s $288A4C
        .word   $0028                   ; 288A78 ori.b #$D6, 40(a0)
        .word   $6DD6                   ; 288A7A blt.s $288A52
        .word   $0028                   ; 288A7C ori.b #$DC, 40(a0)
        .word   $6DDC                   ; 288A7E blt.s $288A5C
        .word   $0028                   ; 288A80 ori.b #$DE, 40(a0)
        .word   $6DDE                   ; 288A82 blt.s $288A62
        .word   $0028                   ; 288A84 ori.b #$E6, 40(a0)
        .word   $6DE6                   ; 288A86 blt.s $288A6E
        .word   $0028                   ; 288A88 ori.b #$F6, 40(a0)
        .word   $6DF6                   ; 288A8A blt.s $288A82
        .word   $0028                   ; 288A8C ori.b #$F8, 40(a0)
        .word   $6DF8                   ; 288A8E blt.s $288A88
        .word   $0028                   ; 288A90 ori.b #$0E, 40(a0)
        .word   $6E0E                   ; 288A92 bgt.s $288AA2
        .word   $0028                   ; 288A94 ori.b #$10, 40(a0)
        .word   $6E10                   ; 288A96 bgt.s $288AA8
        .word   $0028                   ; 288A98 ori.b #$12, 40(a0)
        .word   $6E12                   ; 288A9A bgt.s $288AAE
        .word   $0028                   ; 288A9C ori.b #$16, 40(a0)
        .word   $6E16                   ; 288A9E bgt.s $288AB6
        .word   $0028                   ; 288AA0 ori.b #$1C, 40(a0)
        .word   $6E1C                   ; 288AA2 bgt.s $288AC0
        .word   $0028                   ; 288AA4 ori.b #$1E, 40(a0)
        .word   $6E1E                   ; 288AA6 bgt.s $288AC6
        .word   $0028                   ; 288AA8 ori.b #$20, 40(a0)
        .word   $6E20                   ; 288AAA bgt.s $288ACC
        .word   $0028                   ; 288AAC ori.b #$22, 40(a0)
        .word   $6E22                   ; 288AAE bgt.s $288AD2
        .word   $0028                   ; 288AB0 ori.b #$24, 40(a0)
        .word   $6E24                   ; 288AB2 bgt.s $288AD8
        .word   $0028                   ; 288AB4 ori.b #$28, 40(a0)
        .word   $6E28                   ; 288AB6 bgt.s $288AE0
        .word   $0028                   ; 288AB8 ori.b #$4C, 40(a0)
        .word   $6E4C                   ; 288ABA bgt.s $288B08
        .word   $0028                   ; 288ABC ori.b #$4E, 40(a0)
        .word   $6E4E                   ; 288ABE bgt.s $288B0E
        .word   $0028                   ; 288AC0 ori.b #$5E, 40(a0)
        .word   $6E5E                   ; 288AC2 bgt.s $288B22
        .word   $0028                   ; 288AC4 ori.b #$62, 40(a0)
        .word   $6E62                   ; 288AC6 bgt.s $288B2A
        .word   $0028                   ; 288AC8 ori.b #$68, 40(a0)
        .word   $6E68                   ; 288ACA bgt.s $288B34
        .word   $0028                   ; 288ACC ori.b #$7E, 40(a0)
        .word   $6E7E                   ; 288ACE bgt.s $288B4E
        .word   $0028                   ; 288AD0 ori.b #$B8, 40(a0)
        .word   $6EB8                   ; 288AD2 bgt.s $288A8C
        .word   $0028                   ; 288AD4 ori.b #$C6, 40(a0)
        .word   $6EC6                   ; 288AD6 bgt.s $288A9E
        .word   $0028                   ; 288AD8 ori.b #$CC, 40(a0)
        .word   $6ECC                   ; 288ADA bgt.s $288AA8
        .word   $0028                   ; 288ADC ori.b #$DA, 40(a0)
        .word   $6EDA                   ; 288ADE bgt.s $288ABA
        .word   $0028                   ; 288AE0 ori.b #$E0, 40(a0)
        .word   $6EE0                   ; 288AE2 bgt.s $288AC4
        .word   $0028                   ; 288AE4 ori.b #$3C, 40(a0)
        .word   $6F3C                   ; 288AE6 ble.s $288B24
        .word   $0028                   ; 288AE8 ori.b #$4E, 40(a0)
        .word   $6F4E                   ; 288AEA ble.s $288B3A
        .word   $0028                   ; 288AEC ori.b #$62, 40(a0)
        .word   $6F62                   ; 288AEE ble.s $288B52
        .word   $0028                   ; 288AF0 ori.b #$7C, 40(a0)
        .word   $6F7C                   ; 288AF2 ble.s $288B70
        .word   $0028                   ; 288AF4 ori.b #$9E, 40(a0)
        .word   $6F9E                   ; 288AF6 ble.s $288A96
        .word   $0028                   ; 288AF8 ori.b #$D0, 40(a0)
        .word   $6FD0                   ; 288AFA ble.s $288ACC
        .word   $0028                   ; 288AFC ori.b #$E6, 40(a0)
        .word   $6FE6                   ; 288AFE ble.s $288AE6
        .word   $0028                   ; 288B00 ori.b #$24, 40(a0)
        .word   $7024                   ; 288B02 moveq #36, d0
        .word   $0028                   ; 288B04 ori.b #$32, 40(a0)
        .word   $7032                   ; 288B06 moveq #50, d0
        .word   $0028                   ; 288B08 ori.b #$66, 40(a0)
        .word   $7066                   ; 288B0A moveq #102, d0
        .word   $0028                   ; 288B0C ori.b #$74, 40(a0)
        .word   $7074                   ; 288B0E moveq #116, d0
        .word   $0028                   ; 288B10 ori.b #$88, 40(a0)
        .word   $7088                   ; 288B12 moveq #-120, d0
        .word   $0028                   ; 288B14 ori.b #$98, 40(a0)
        .word   $7098                   ; 288B16 moveq #-104, d0
        .word   $0028                   ; 288B18 ori.b #$A8, 40(a0)
        .word   $70A8                   ; 288B1A moveq #-88, d0
        .word   $0028                   ; 288B1C ori.b #$B8, 40(a0)
        .word   $70B8                   ; 288B1E moveq #-72, d0
        .word   $0028                   ; 288B20 ori.b #$00, 40(a0)
        .word   $7100                   ; 288B22 illegal
        .word   $0028                   ; 288B24 ori.b #$10, 40(a0)
        .word   $7110                   ; 288B26 illegal
        .word   $0028                   ; 288B28 ori.b #$20, 40(a0)
        .word   $7120                   ; 288B2A illegal
        .word   $0028                   ; 288B2C ori.b #$30, 40(a0)
        .word   $7130                   ; 288B2E illegal
        .word   $0028                   ; 288B30 ori.b #$40, 40(a0)
        .word   $7140                   ; 288B32 illegal
        .word   $0028                   ; 288B34 ori.b #$50, 40(a0)
        .word   $7150                   ; 288B36 illegal
        .word   $0028                   ; 288B38 ori.b #$60, 40(a0)
        .word   $7160                   ; 288B3A illegal
        .word   $0028                   ; 288B3C ori.b #$70, 40(a0)
        .word   $7170                   ; 288B3E illegal
        .word   $0028                   ; 288B40 ori.b #$80, 40(a0)
        .word   $7180                   ; 288B42 illegal
        .word   $0028                   ; 288B44 ori.b #$02, 40(a0)
        .word   $7202                   ; 288B46 moveq #2, d1
        .word   $0028                   ; 288B48 ori.b #$04, 40(a0)
        .word   $7204                   ; 288B4A moveq #4, d1
        .word   $0028                   ; 288B4C ori.b #$06, 40(a0)
        .word   $7206                   ; 288B4E moveq #6, d1
        .word   $0028                   ; 288B50 ori.b #$66, 40(a0)
        .word   $7266                   ; 288B52 moveq #102, d1
        .word   $0028                   ; 288B54 ori.b #$F0, 40(a0)
        .word   $72F0                   ; 288B56 moveq #-16, d1
        .word   $0028                   ; 288B58 ori.b #$F8, 40(a0)
        .word   $72F8                   ; 288B5A moveq #-8, d1
        .word   $0028                   ; 288B5C ori.b #$10, 40(a0)
        .word   $7310                   ; 288B5E illegal
        .word   $0028                   ; 288B60 ori.b #$20, 40(a0)
        .word   $7320                   ; 288B62 illegal
        .word   $0028                   ; 288B64 ori.b #$30, 40(a0)
        .word   $7330                   ; 288B66 illegal
        .word   $0028                   ; 288B68 ori.b #$40, 40(a0)
        .word   $7340                   ; 288B6A illegal
        .word   $0028                   ; 288B6C ori.b #$50, 40(a0)
        .word   $7350                   ; 288B6E illegal
        .word   $0028                   ; 288B70 ori.b #$FC, 40(a0)
        .word   $73FC                   ; 288B72 illegal
        .word   $0028                   ; 288B74 (the $0028 of the last long)
        .word   $73FE                   ; 288B76 illegal
